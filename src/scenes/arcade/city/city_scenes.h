#pragma once

#include "platform/scene/scenes.h"

namespace scenes::city {

// The choice of skin, and the game itself.
platform::SceneRecipe SelectScene();
platform::SceneRecipe DestroyScene();

}  // namespace scenes::city
