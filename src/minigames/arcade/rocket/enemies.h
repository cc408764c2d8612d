#pragma once

#include "platform/core.h"

namespace minigames::rocket {

// Swings to and fro while the rocket is near, and otherwise stands still.
class BasicEnemy : public platform::Component {
 public:
  float checkTime = 0;  // seconds between looks for the rocket
  float moveTime = 0;   // seconds each way
  platform::Vec3 direction;
  float velocity = 0;
  float startDistance = 0;

 protected:
  // Each frame while the rocket is near, before the swing.
  virtual void AffectPlayer() {}

  platform::Handle<platform::Object> player;

 private:
  enum class Leg { kForward, kBackward };

  void OnStart() override { player = platform::FindObject("Rocket"); }
  void OnFrame() override;
  void Travel(float sign, Leg next);

  float ctimer = 0;
  float timer = 0;
  bool playerClose = false;
  Leg currentState = Leg::kForward;
};

// Also pulls or pushes the rocket.
class GravityEnemy : public BasicEnemy {
 public:
  float forceDirection = 1;  // 1 pulls, -1 pushes
  float attractForce = 0;
  float attractRange = 0;

 private:
  void AffectPlayer() override;
};

}  // namespace minigames::rocket
