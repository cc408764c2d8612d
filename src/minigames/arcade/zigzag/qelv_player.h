#pragma once

#include "minigames/arcade/zigzag/messages.h"

namespace minigames::zigzag {

// The vehicle. It drives on by itself, in the heading that it was last given.
class QelvPlayer : public platform::Component, public Receiver {
 public:
  void SetTurn(float heading);
  // Takes the heading, and steps back from the edge that it went over.
  void SetRestartposition(float heading);
  void Die();
  void Victory();
  bool Receive(std::string_view name, float argument) override;

  float speed = 0.1f;
  float turnSpeed = 100;
  float turnDirection = 0;
  platform::Template deathEffect;
  std::string animationVictory = "PlayerVictory";
  bool isVictorious = false;
  std::vector<platform::Clip> soundTurn;
  std::string soundSourceTag = kControllerTag;

 private:
  void OnStart() override;
  void OnFrame() override;

  platform::Handle<platform::Object> gameController;
  // Kept here, since a yaw of 0 may read back from the rotation as 359.99.
  platform::Vec3 angles_;
};

}  // namespace minigames::zigzag
