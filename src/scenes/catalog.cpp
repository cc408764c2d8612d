#include "scenes/catalog.h"

#include "scenes/sample/sample_scene.h"

namespace scenes {

void RegisterAll(platform::Scenes& scenes) {
  // Start-up and menus.
  scenes.Register("Start", {BuildSample});

  // The companion.

  // The walk world.

  // Puzzles.

  // Arcade games.
}

}  // namespace scenes
