/*
 * Offers the car game's scene recipe for the catalogue to register.
 */
#pragma once

#include "platform/scene/scenes.h"

namespace scenes::zigzag {

platform::SceneRecipe CarScene();

}  // namespace scenes::zigzag
