/*
 * Declares one function per puzzle, each returning the recipe from which its scene is built.
 */
#pragma once

#include "platform/scene/scenes.h"

namespace scenes::puzzles {

platform::SceneRecipe DrawLineScene();
platform::SceneRecipe MathScene();
platform::SceneRecipe TilesScene();
platform::SceneRecipe MemoryScene();
platform::SceneRecipe MoleScene();
platform::SceneRecipe JumpScene();

}  // namespace scenes::puzzles
