/*
 * Runs the course of a game: Open lays out the first rows, each hop adds one ahead and, from the
 * third on, retires one behind, and a fall or leaving the picture ends it. OnFrame watches flags
 * that PlayerController, PlayerInvisibleDetector and Retire set, rather than being called by them.
 * Rows and planes go through two pools, whose limits lie in SharedState.
 */
#include "minigames/puzzles/jump/game_jump_manager.h"

#include "minigames/puzzles/jump/plane_controller.h"
#include "minigames/puzzles/jump/player_controller.h"
#include "minigames/puzzles/jump/spawner_controller.h"
#include "minigames/puzzles/jump/tovma/counters.h"
#include "minigames/puzzles/jump/tovma/sound_manager.h"
#include "minigames/puzzles/jump/ui_manager.h"

namespace minigames::GameJump {

using namespace platform;

constexpr float kOpeningSeconds = 1;
constexpr float kFreezeSeconds = 2;
constexpr float kRetreatSpeed = 20;
constexpr float kPlaneRemovalDelay = 0.2f;
constexpr int kFirstRetiringHop = 3;

void GameJumpManager::OnStart() {
  Tovma::ScoreManager::Instance->Reset();
  SharedState& shared = Service<SharedState>();
  if (!reuseObjects) shared.maxFreeSpawners = shared.maxFreePlanes = 0;
  const float height = firstPlane->Position().y;
  // The lanes interleave: with a jumpDistance of 3 the left rows lie at z 3, 9, 15 and the right
  // ones at 6, 12, 18, one hop apart.
  left_.next_position = {leftSpawnerX, height, jumpDistance};
  right_.next_position = {rightSpawnerX, height, 2 * jumpDistance};
  Run(Open());
}

Routine GameJumpManager::Open() {
  uiManager->ShowLoading();
  for (int row = 0; row < 2 * initialRows; ++row) {
    CreateSpawner(row < initialRows ? left_ : right_);
    co_await NextFrame();
  }
  co_await Seconds(kOpeningSeconds);
  uiManager->FinishLoading();
  Service<SharedState>().NewGameEvent.Raise(GameEvent::Start);
}

void GameJumpManager::OnFrame() {
  if (gameOver) return;
  const bool was_hopping = std::exchange(check, playerController->isTouched);
  // isTouched stays set until the plane has dipped, so only its rise counts; otherwise each frame
  // of a hop would add a row.
  if (check && !was_hopping) AdvanceRows();
  if (playerHasFallen || playerBecameInvisible) SetGameOver();
}

void GameJumpManager::AdvanceRows() {
  Lane& lane = playerController->count % 2 == 1 ? left_ : right_;
  CreateSpawner(lane);
  // Hop 3 retires the first row and hop 4 the second, so the row being left stays in place.
  if (playerController->count < kFirstRetiringHop) return;
  const Handle<SpawnerController> oldest = lane.rows.front();
  lane.rows.erase(lane.rows.begin());
  oldest->Halt();
  Run(MoveRowBack(oldest));
}

void GameJumpManager::CreateSpawner(Lane& lane) {
  if (freeSpawners.empty()) freeSpawners.emplace_back(Instantiate(spawnerTemplate).Get<SpawnerController>());
  SpawnerController& row = *freeSpawners.back();
  freeSpawners.pop_back();
  row.object().SetPosition(lane.next_position);
  lane.next_position.z += 2 * jumpDistance;
  lane.rows.emplace_back(row);
  row.planeMoveDirection = lane.direction;
  row.GetStarted();
}

// Planes retire 2 units short of disappearZ but remain children of the row. They are let go at the
// end, so that a destroyed row does not take pooled planes with it.
Routine GameJumpManager::MoveRowBack(Handle<SpawnerController> row) {
  Object& body = row->object();
  while (body.Move(-kRetreatSpeed * Time::Delta() * kForward).Position().z > disappearZ) co_await NextFrame();
  while (!body.Children().empty()) body.Children().back()->SetParent(nullptr);
  if (freeSpawners.size() < Service<SharedState>().maxFreeSpawners) {
    freeSpawners.push_back(row);
  } else {
    body.Destroy();
  }
}

PlaneController& GameJumpManager::TakePlane() {
  if (freePlanes.empty()) return *Instantiate(Rng().Pick(planes)).Get<PlaneController>();
  std::swap(Rng().Pick(freePlanes), freePlanes.back());
  PlaneController& plane = *freePlanes.back();
  freePlanes.pop_back();
  return plane;
}

void GameJumpManager::Retire(PlaneController& plane) {
  // A plane's OnFrame and OnBecameInvisible can both retire it; pooled twice, it could be handed
  // out twice.
  if (!plane.object().IsActive()) return;
  // A character riding the plane is let go first, or it would be deactivated along with it.
  if (Object& player = playerController->object(); player.IsWithin(plane.object())) {
    player.SetParent(nullptr);
    playerBecameInvisible = true;
  }
  plane.object().SetActive(false);
  if (freePlanes.size() < Service<SharedState>().maxFreePlanes) {
    freePlanes.emplace_back(plane);
  } else {
    plane.object().Destroy(kPlaneRemovalDelay);
  }
}

void GameJumpManager::SetGameOver() {
  if (std::exchange(gameOver, true)) return;
  Tovma::SoundManager& sounds = *Tovma::SoundManager::Instance;
  sounds.PlaySound(sounds.gameOver);
  Service<SharedState>().NewGameEvent.Raise(GameEvent::GameOver);
  // Only a fall freezes the planes; when the character was carried out of the picture they keep
  // sliding.
  freezeAllMovement = playerHasFallen;
  After("Thaw", kFreezeSeconds, [this] { freezeAllMovement = false; });
}

}  // namespace minigames::GameJump
