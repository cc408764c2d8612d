/*
 * Fills a row with planes and keeps sending more until Halt. The row's position and
 * planeMoveDirection must be set before GetStarted, which places planes at once.
 */
#include "minigames/puzzles/jump/spawner_controller.h"

#include "minigames/puzzles/jump/game_jump_manager.h"
#include "minigames/puzzles/jump/plane_controller.h"

namespace minigames::GameJump {

using namespace platform;

void SpawnerController::GetStarted() {
  const GameJumpManager& game = *GameJumpManager::Instance;
  planeSpeed = Rng().Range(game.minSpeedOfPlane, game.maxSpeedOfPlane);
  const bool has_range = game.minSpeedOfPlane < game.maxSpeedOfPlane;
  const float briskness = has_range ? InverseLerp(game.minSpeedOfPlane, game.maxSpeedOfPlane, planeSpeed) : 0;
  // Faster planes come at shorter intervals, which keeps the gaps alike: speed 4 every 1.3 s gives
  // 5.2 units, speed 6 every 0.95 s gives 5.7.
  waitTime = Lerp(game.maxPlaneSpawningInterval, game.minPlaneSpawningInterval, briskness);
  for (int k = 1; k <= initialPlanes; ++k)
    SpawnNewPlane(object().Position() + k * planeSpeed * waitTime * planeMoveDirection);
  Run(Spawn());
}

void SpawnerController::Halt() {
  StopRoutines();
  for (PlaneController* plane : object().AllInChildren<PlaneController>()) plane->stopMoving = true;
}

Routine SpawnerController::Spawn() {
  // Starts as if the wait were over, so the first plane fills the place at the spawner that
  // GetStarted left free. A freeze also stops the count, which keeps the gaps even.
  for (float waited = waitTime;;) {
    if (!GameJumpManager::Instance->freezeAllMovement) {
      if (waited >= waitTime) {
        SpawnNewPlane(object().Position());
        waited = 0;
      }
      waited += Time::Delta();
    }
    co_await NextFrame();
  }
}

void SpawnerController::SpawnNewPlane(Vec3 position) {
  PlaneController& plane = GameJumpManager::Instance->TakePlane();
  plane.object().SetParent(&object()).SetPosition(position).SetActive(true);
  plane.dir = planeMoveDirection;
  plane.speed = planeSpeed;
  plane.GetStarted();
}

}  // namespace minigames::GameJump
