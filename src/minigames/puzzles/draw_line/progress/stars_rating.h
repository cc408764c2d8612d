#pragma once

#include "minigames/puzzles/draw_line/progress/records.h"
#include "minigames/puzzles/draw_line/screens/dialogs.h"

// One to three stars, by how the seconds and the moves together compare with the size of the grid.
namespace minigames::GameDrawLine::StarsRating {

inline constexpr int minCoefficient = 2;
inline constexpr int maxCoefficient = 3;

constexpr StarsNumber GetLevelStarsRating(int time, int movements, int gridSize) {
  const int effort = time + movements;
  if (effort <= minCoefficient * gridSize) return StarsNumber::THREE;
  return effort < maxCoefficient * gridSize ? StarsNumber::TWO : StarsNumber::ONE;
}

constexpr AwesomeDialog::StarsNumber GetAwesomeDialogStarsRating(int time, int movements, int gridSize) {
  return static_cast<AwesomeDialog::StarsNumber>(
      static_cast<int>(GetLevelStarsRating(time, movements, gridSize)) - 1);
}

}  // namespace minigames::GameDrawLine::StarsRating
