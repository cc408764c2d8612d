#pragma once

#include "minigames/puzzles/jump/player_controller.h"

namespace scenes::puzzles {

inline constexpr char kHopperLook[] = "Rap";

// The dinosaur that hops, at the origin. When it falls in, it bobs up again in a swimming ring.
minigames::GameJump::PlayerController& AddHopper();

}  // namespace scenes::puzzles
