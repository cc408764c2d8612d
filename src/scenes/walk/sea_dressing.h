#pragma once

#include "scenes/walk/walk_stage.h"

namespace scenes {

// Shafts of light from the surface, rising bubbles and shoals of small fish, wherever the camera goes.
void DressSea(const WalkStage& stage);

}  // namespace scenes
