#pragma once

#include "minigames/puzzles/jump/player_controller.h"

namespace minigames::GameJump {

// The starting platform, beside a View. It slides in for the character to drop on, and away after the first
// hop.
class FirstPlaneController : public platform::Component, public platform::VisibilityListener {
 public:
  platform::Handle<PlayerController> playerController;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnBecameInvisible() override;
  platform::Routine ComeAndGo();

  platform::Vec3 initialPos;
};

}  // namespace minigames::GameJump
