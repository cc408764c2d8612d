#pragma once

#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/render/view.h"

namespace minigames::GameJump {

// The character, beside a Body and a collider. It drops in from above, then hops a row for each tap.
class PlayerController : public platform::Component {
 public:
  // The event with which the hop's clip must end.
  static constexpr char kHopEndEvent[] = "OnAnimationEnd";

  // Lands, or falls when no plane is below.
  void OnAnimationEnd();

  platform::Template particle;
  platform::Handle<platform::Animator> animator;
  platform::AnimationRef playerJump;  // its name is the trigger and its length the hop's
  float waitTimeToEnableTouch = 0.5f;

  int count = 0;           // hops so far
  bool isTouched = false;  // a hop is under way
  bool touchDisable = true;

  platform::Event<int> landed;  // with the points that it earned
  platform::Event<> missed;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;

  platform::Routine Appear();
  void Hop();
  platform::Routine Travel();

  platform::RoutineId travel_{};
  platform::Vec3 destination_;
};

// Beside a View of the character: ends the game when that leaves the picture.
class PlayerInvisibleDetector : public platform::Component, public platform::VisibilityListener {
  void OnBecameInvisible() override;
};

}  // namespace minigames::GameJump
