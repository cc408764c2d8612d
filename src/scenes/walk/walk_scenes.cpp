#include "scenes/walk/walk_scenes.h"

#include "scenes/walk/fly_scene.h"

namespace scenes {

void RegisterWalkScenes(platform::Scenes& scenes) { scenes.Register("FlyScene", FlyScene()); }

}  // namespace scenes
