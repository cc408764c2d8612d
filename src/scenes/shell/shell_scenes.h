#pragma once

#include "platform/scene/scenes.h"

namespace scenes {

// "Start": the services that live for the whole run, and the question about the microphone.
void BuildStart();

// "Loader", "LoadingScene" and "LoadingSceneBack": the pet runs along a bar.
platform::SceneRecipe StartUpLoader();
platform::SceneRecipe WalkLoader();
platform::SceneRecipe WalkBackLoader();

// "Games": the menu of mini-games.
platform::SceneRecipe GamesMenu();

}  // namespace scenes
