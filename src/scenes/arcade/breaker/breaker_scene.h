#pragma once

#include "platform/scene/scenes.h"

namespace scenes::breaker {

// The brick breaker, on a beach.
platform::SceneRecipe BreakerScene();

}  // namespace scenes::breaker
