#pragma once

#include "platform/core.h"

namespace world {

// The walking that enemies and harmless wanderers share: straight ahead at a fixed height, steering now and
// then, with a rest between two walks.
class Wanderer : public platform::Component {
 public:
  float moveSpeed = 2;                // also sets how often it steers
  platform::Vec3 offsetVec{0, 2, 0};  // where the obstacle probe starts
  platform::Vec3 TargetPos;
  float IdleTime = 0;

 protected:
  // Counts a frame of rest; true when the rest is over.
  bool HasRested();
  void PickDestination();
  // One frame toward TargetPos. False when the walk is over: it has arrived, or its way is blocked.
  bool Walk(float turn_rate);

  // True once in each steering interval, and then it also brings TargetPos to its own height.
  bool SteeringIsDue();
  float DistanceTo(platform::Vec3 point) const { return glm::distance(object().Position(), point); }
  void TurnToTarget(float rate);
  void Advance();

 private:
  float lastPathFindingTime_ = 0;
};

// A creature that is only there to be seen.
class MoveAI : public Wanderer {
 public:
  enum class ActionState { Idle, Patrol };

  ActionState CurrentState = ActionState::Idle;

  void EnterIdle();
  void EnterPatrol();

  void OnFrame() override;
};

}  // namespace world
