#pragma once

#include "platform/scene/scenes.h"

namespace scenes {

// The island of the flying player.
platform::SceneRecipe FlyScene();

}  // namespace scenes
