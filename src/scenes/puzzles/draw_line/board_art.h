#pragma once

#include "minigames/puzzles/draw_line/game_manager.h"

namespace scenes::puzzles {

// The missions, and a board of this size about the origin with its templates, palette and sounds.
minigames::GameDrawLine::GameManager& AddLineBoard(float side);

// The overlay that dims the change from one level to the next.
void AddBlackArea();

// Lifts a solved board off the sign as a card, which outlasts the scene for a bow and then flies away.
void SendOffBoard(minigames::GameDrawLine::GameManager& board, float side, platform::Color face);

}  // namespace scenes::puzzles
