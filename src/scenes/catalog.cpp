/*
 * Ties each scene's name to the recipe that builds it, for the menus, the walk world and the
 * games. The walk scenes add themselves through their own function, and the others are listed here
 * one by one.
 */
#include "scenes/catalog.h"

#include "scenes/arcade/blocks/blocks_scene.h"
#include "scenes/arcade/breaker/breaker_scene.h"
#include "scenes/arcade/city/city_scenes.h"
#include "scenes/arcade/rocket/rocket_scene.h"
#include "scenes/arcade/zigzag/zigzag_scene.h"
#include "scenes/outdoor/outdoor_scene.h"
#include "scenes/puzzles/puzzle_scenes.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/walk/walk_scenes.h"

namespace scenes {

// The names are keys that other code spells out again, so a renamed scene must be renamed there
// too. The header's first scene, for one, is "Start".
void RegisterAll(platform::Scenes& scenes) {
  // Start-up and menus.
  scenes.Register("Start", {BuildStart});
  scenes.Register("Loader", StartUpLoader());
  // The car game goes back to its menu by this name.
  scenes.Register("Games", GamesMenu());
  scenes.Register("LoadingScene", WalkLoader());
  scenes.Register("LoadingSceneBack", WalkBackLoader());

  // The companion.
  scenes.Register("OutDoor", OutDoorScene());

  // The walk world.
  RegisterWalkScenes(scenes);

  // Puzzles.
  scenes.Register("GameDrawLine", puzzles::DrawLineScene());
  scenes.Register("GameMath", puzzles::MathScene());
  scenes.Register("Game2048", puzzles::TilesScene());
  scenes.Register("GameMemory", puzzles::MemoryScene());
  scenes.Register("GameMole", puzzles::MoleScene());
  scenes.Register("GameJump", puzzles::JumpScene());

  // Arcade games.
  scenes.Register("GameBreak", breaker::BreakerScene());
  scenes.Register("GameRocket", rocket::RocketScene());
  scenes.Register("GameBlocks", blocks::BlocksScene());
  scenes.Register("GameCar", zigzag::CarScene());
  scenes.Register("SelectScene", city::SelectScene());
  scenes.Register("DestroyScene", city::DestroyScene());
}

}  // namespace scenes
