#pragma once

#include "world/species/bend.h"

namespace world::bends {

// The neck and head follow the look angles in the world. `twist` is the sign of the roll that goes with them.
Bends Neck(Links neck, float twist);
// Adds the sway of the hips by `roll`.
Bends WithRollingHips(Bends bends);
// Adds, before the rest, the root's bank and pitch.
Bends WithBankingRoot(Bends bends);
Bends DivingRoot();

// The whole skeleton bends.
Bends Quadruped(int tail_bones = 9);
Bends ClubTailed();
Bends Para();
Bends Igua();
Bends Oura();
Bends Brach();
Bends Arge();
Bends Dime();
// With `test_neck` the neck takes the species' TestX, TestY and TestZ in place of the look angles.
Bends SmallBiped(int tail_bones, bool test_neck = false);
Bends LargeBiped();
Bends Spino();
Bends Rex();
Bends Ptera();
Bends Dimo();
Bends Quet();
Bends Heli();

}  // namespace world::bends
