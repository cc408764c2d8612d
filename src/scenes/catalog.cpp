#include "scenes/catalog.h"

#include "scenes/outdoor/outdoor_scene.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/walk/walk_scenes.h"

namespace scenes {

void RegisterAll(platform::Scenes& scenes) {
  // Start-up and menus.
  scenes.Register("Start", {BuildStart});
  scenes.Register("Loader", StartUpLoader());
  scenes.Register("Games", {BuildGamesMenu});
  scenes.Register("LoadingScene", WalkLoader());
  scenes.Register("LoadingSceneBack", WalkBackLoader());

  // The companion.
  scenes.Register("OutDoor", OutDoorScene());

  // The walk world.
  RegisterWalkScenes(scenes);

  // Puzzles.

  // Arcade games.
}

}  // namespace scenes
