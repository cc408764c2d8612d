#pragma once

#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"

namespace world {

// Walks a character to where the ground is tapped. The agent plans, and the animation's root motion moves it.
// The animator needs a float "Speed", and the tag "Locomotion" on its idle and walking states.
class PlayerMovement : public platform::Component {
 public:
  platform::Handle<platform::Animator> animator;
  platform::Handle<platform::NavAgent> agent;
  float turnSmoothing = 15;
  float speedDampTime = 0.1f;
  float slowingSpeed = 0.175f;      // inside the agent's stopping distance
  float turnSpeedThreshold = 0.5f;  // the least speed at which it turns along its path
  float inputHoldDelay = 0.5f;      // seconds for which taps are ignored after it arrives

  // For the ground's Pressable::clicked.
  void OnGroundClick(const platform::Hit& hit);

  void OnStart() override;
  void OnFrame() override;
  void OnEnable() override { handleInput_ = true; }
  void OnDestroy() override;

 private:
  void Stopping();
  // Gives the speed to animate at.
  float Slowing(float remaining);
  void Moving();
  platform::Routine WaitForInteraction();

  platform::Vec3 destinationPosition_;
  bool handleInput_ = true;
  bool under_way_ = false;
};

}  // namespace world
