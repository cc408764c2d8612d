#pragma once

#include "platform/core.h"

namespace minigames::GameJump {

class PlaneController;
class PlayerController;
class SpawnerController;
class UIManager;

enum class GameEvent { Start, Paused, GameOver };

// The service with what outlives the scene.
struct SharedState {
  platform::Event<GameEvent> NewGameEvent;
  // The sizes of the pools. One scene that reuses nothing sets them to 0 for good.
  size_t maxFreeSpawners = 10, maxFreePlanes = 20;
  bool firstLoad = true;  // until the play button
};

// Lays out rows ahead of the character, retires those behind it, and ends the game.
class GameJumpManager : public platform::Component {
 public:
  static inline platform::Handle<GameJumpManager> Instance;

  // Does nothing the second time.
  void SetGameOver();

  // From the pool, or else new. It is not yet started.
  PlaneController& TakePlane();
  // Deactivates it, and pools or destroys it. One that is retired already is left alone.
  void Retire(PlaneController& plane);

  platform::Handle<PlayerController> playerController;
  platform::Handle<UIManager> uiManager;
  platform::Handle<platform::Object> firstPlane;  // every row lies at its height
  platform::Template spawnerTemplate, gold;
  std::vector<platform::Template> planes;
  float jumpDistance = 3;
  float maxSpeedOfPlane = 6, minSpeedOfPlane = 4;
  float maxPlaneSpawningInterval = 1.3f, minPlaneSpawningInterval = 0.95f;
  float goldFrequency = 0;
  int initialRows = 3;  // of each direction
  float leftSpawnerX = 20, rightSpawnerX = -30;
  int disappearZ = -20;
  bool reuseObjects = false;

  bool gameOver = false;
  bool freezeAllMovement = false;
  bool playerBecameInvisible = false;
  bool playerHasFallen = false;

 private:
  // The rows that move one way.
  struct Lane {
    platform::Vec3 direction;
    platform::Vec3 next_position;
    std::vector<platform::Handle<SpawnerController>> rows;  // those not yet retired, oldest first
  };

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;

  platform::Routine Open();
  void CreateSpawner(Lane& lane);
  void AdvanceRows();
  platform::Routine MoveRowBack(platform::Handle<SpawnerController> row);

  Lane left_{-platform::kRight}, right_{platform::kRight};
  std::vector<platform::Handle<SpawnerController>> freeSpawners;
  std::vector<platform::Handle<PlaneController>> freePlanes;
  bool check = false;  // the hop under way has had its row
};

}  // namespace minigames::GameJump
