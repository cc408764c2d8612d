#pragma once

#include "platform/scene/scenes.h"

namespace scenes {

// The main scene: the pet in its clearing, with the hub and the chat.
platform::SceneRecipe OutDoorScene();

}  // namespace scenes
