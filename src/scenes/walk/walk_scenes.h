#pragma once

#include "platform/scene/scenes.h"

namespace scenes {

// "WalkScene", "WalkScene2", "WalkSceneSea" and "FlyScene".
void RegisterWalkScenes(platform::Scenes& scenes);

}  // namespace scenes
