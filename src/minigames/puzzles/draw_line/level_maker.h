#pragma once

#include "minigames/puzzles/draw_line/level.h"

namespace minigames::GameDrawLine {

inline constexpr int kMissionCount = 4;
inline constexpr int kLevelsPerMission = 15;

// The rows, and the columns, of a mission's grid. Missions count from 0.
int GridSideOf(int mission);

// A mission's levels, without pictures and always the same. Each is made of routes that share no cell, so it
// can be solved, and none is shorter to draw than the one before.
std::vector<Level> MakeLevels(int mission);

}  // namespace minigames::GameDrawLine
