#pragma once

#include "minigames/arcade/breaker/pieces.h"
#include "scenes/games/buddy.h"

namespace scenes::breaker {

// The inner faces of the walls.
inline constexpr float kHalfWidth = 23.5f, kFarWall = 46;
inline constexpr float kPaddleZ = -24;
inline constexpr float kShoreZ = -29;
inline constexpr float kPlayHeight = 1.8f;  // of everything that meets the ball

// Sand, sea, and the walls with the trigger below them.
void AddBeach();

// The paddle, the first ball and the blocks. Points and coins fly over `canvas`.
minigames::breaker::Paddle& AddPieces(platform::Object& canvas, games::Buddy& hero);

}  // namespace scenes::breaker
