#pragma once

#include "minigames/puzzles/draw_line/game_manager.h"

namespace scenes::puzzles {

// The missions, and a board of this size about the origin with its templates, palette and sounds.
minigames::GameDrawLine::GameManager& AddLineBoard(float side);

// The overlay that hides the change from one level to the next. It is dark `seconds` after it is shown.
void AddBlackArea(float seconds);

}  // namespace scenes::puzzles
