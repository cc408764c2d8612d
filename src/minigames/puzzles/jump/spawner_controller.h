#pragma once

#include "platform/core.h"

namespace minigames::GameJump {

// One row: sends planes on their way from where it stands. They are its children.
class SpawnerController : public platform::Component {
 public:
  // Draws a speed, fills the row as if it had been running for long, and keeps it filled.
  void GetStarted();
  // No more planes come, and those that are there stand still.
  void Halt();

  int initialPlanes = 7;
  platform::Vec3 planeMoveDirection;
  float planeSpeed = 0;
  float waitTime = 0;  // between two planes

 private:
  platform::Routine Spawn();
  void SpawnNewPlane(platform::Vec3 position);
};

}  // namespace minigames::GameJump
