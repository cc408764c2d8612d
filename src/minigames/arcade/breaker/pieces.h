#pragma once

// What stands and moves on the board: the level x-z plane, with +z towards the blocks.

#include "platform/core.h"
#include "platform/physics/contact.h"
#include "platform/render/view.h"

namespace minigames::breaker {

// The service with what the pieces share. Loading the scene does not reset it.
struct Shared {
  int balls = 0;
  // The combo: whether a block was hit since the ball last met the paddle, and how many.
  bool is_touched = false;
  int touch_count = 0;
  float pitch = 1;                         // of the rising hit sound
  bool IsEffectAlreadyInProgress = false;  // a slow motion runs
};

// Keeps its Body at a playable speed and heading. It is lost in the trigger named "Bottom".
class Ball : public platform::Component, public platform::ContactListener {
 public:
  float MinimumSpeed = 25;
  float MaximumSpeed = 30;
  float MinimumVerticalMovement = 0.1f;  // the least share of its direction along z
  bool hasBeenLaunched = false;

  platform::Event<> lost;

  // Towards the pointer, but always away from the paddle's side.
  void Launch();

 private:
  void OnEnable() override { ++platform::Service<Shared>().balls; }
  void OnDisable() override { --platform::Service<Shared>().balls; }
  void OnFrame() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

// Scores when a ball leaves it, wobbles, and goes. It needs a collider, a View, and an Animator with the
// state "Woggle".
class Block : public platform::Component,
              public platform::ContactListener,
              public platform::VisibilityListener {
 public:
  bool FallDown = false;  // flies off the board instead of vanishing
  bool BlockIsDestroyed = false;

  platform::Event<int> scored;
  platform::Event<> broke;  // The wobble is over.

 private:
  void OnFrame() override;
  void OnContactEnd(const platform::Contact& contact) override;
  void OnBecameInvisible() override { BlockIsDestroyed = true; }
  platform::Routine Break(platform::Vec3 relative_velocity);

  platform::Vec3 velocity;
  bool hit_ = false;
};

// Follows the finger across the board, from the second press on.
class Paddle : public platform::Component {
 public:
  float freedom = 19.25f;  // the largest |x|
  bool isFirstTap = true;

 private:
  void OnFrame() override;
};

// Pays a coin for each hit, and leaves an `effect_obj` behind.
class DropPowerUpOnHit : public platform::Component, public platform::ContactListener {
 public:
  platform::Template effect_obj;

 private:
  void OnContactBegin(const platform::Contact&) override;
};

// Ends the combo when it is hit, with a puff from the Particles beside it.
class EmitParticlesOnHit : public platform::Component, public platform::ContactListener {
 public:
  int NumberOfParticles = 30;

 private:
  void OnContactBegin(const platform::Contact&) override;
};

}  // namespace minigames::breaker
