#pragma once

#include "minigames/arcade/city/player_move.h"

namespace scenes::city {

// The pet as a giant in its chosen skin, with the camera at its back.
minigames::DestroySpace::PlayerMove& AddHero();

}  // namespace scenes::city
