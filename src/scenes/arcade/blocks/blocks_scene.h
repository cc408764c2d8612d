#pragma once

#include "platform/scene/scenes.h"

namespace scenes::blocks {

// Block tapping: fruit for a hungry dinosaur, among stones.
platform::SceneRecipe BlocksScene();

}  // namespace scenes::blocks
