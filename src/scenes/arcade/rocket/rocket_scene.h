#pragma once

#include "platform/scene/scenes.h"

namespace scenes::rocket {

// A dinosaur's flight to the moon, and the shop that improves its rocket.
platform::SceneRecipe RocketScene();

}  // namespace scenes::rocket
