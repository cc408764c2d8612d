#include "scenes/catalog.h"

namespace scenes {

void RegisterAll(platform::Scenes& scenes) {
  // Start-up and menus.
  scenes.Register("Start", {[] {}});

  // The companion.

  // The walk world.

  // Puzzles.

  // Arcade games.
}

}  // namespace scenes
