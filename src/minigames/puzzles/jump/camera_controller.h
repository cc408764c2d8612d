#pragma once

#include "minigames/puzzles/jump/game_jump_manager.h"

namespace minigames::GameJump {

// Follows the character forward once it is more than one hop ahead, the faster the farther.
class CameraController : public platform::Component {
 public:
  platform::Handle<platform::Object> parentPlayer;
  platform::Handle<GameJumpManager> gameManager;

 private:
  float DeltaZ() const { return object().Position().z - parentPlayer->Position().z; }

  void OnStart() override { originalDeltaZ = DeltaZ(); }

  void OnAfterFrame() override {
    const float lag = originalDeltaZ - gameManager->jumpDistance - DeltaZ();
    if (lag > 0 && !gameManager->gameOver)
      object().Move(lag * platform::Time::SmoothDelta() * platform::kForward);
  }

  float originalDeltaZ = 0;
};

}  // namespace minigames::GameJump
