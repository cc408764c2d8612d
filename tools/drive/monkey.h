#pragma once

#include "drive/player.h"
#include "platform/math/random.h"

namespace drive {

// Taps (mostly on live buttons), drags and presses keys at random, for so many seconds or until the app
// quits.
void Monkey(Player& player, platform::Random& random, float seconds);

}  // namespace drive
