#pragma once

#include "minigames/puzzles/whack_mole/hummer_controller.h"

namespace scenes::puzzles {

// The looks of the babies.
std::vector<std::string> NestlingLooks();

// Nine nests about the origin, each with a baby dinosaur for a mole.
void AddNests();

// A squeaky toy mallet, with its effect and its sound.
minigames::WhackMole::HummerController& AddMallet();

}  // namespace scenes::puzzles
