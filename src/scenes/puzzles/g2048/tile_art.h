#pragma once

#include "platform/scene/template.h"

namespace scenes::puzzles {

// The creatures that the tiles grow into, by the names of their looks.
std::vector<std::string> TileCreatures();

// Also puts the material of every value into the MaterialLibrary.
platform::Template TileTemplate();
platform::Template TileCellTemplate();

}  // namespace scenes::puzzles
