/*
 * Moves a creature in a straight line toward a random point at its own height, then lets it rest
 * before the next walk. Each frame either counts rest or takes one step. A step that ends in
 * arrival or finds the way blocked starts a rest, and a finished rest picks the next point.
 */
#include "world/flying/wanderer.h"

#include "platform/physics/physics.h"
#include "world/layers.h"

namespace world {

using namespace platform;

namespace {

constexpr float kRestSeconds = 10;
constexpr float kLeastCoordinate = 100;
constexpr float kMostCoordinate = 700;
constexpr float kSteeringDistance = 0.5f;
constexpr float kProbeLength = 5;
constexpr float kArrivalDistance = 2;

}  // namespace

bool Wanderer::HasRested() {
  IdleTime += Time::Delta();
  if (IdleTime < kRestSeconds) return false;
  IdleTime = 0;
  return true;
}

void Wanderer::PickDestination() {
  TargetPos.z = Rng().Range(kLeastCoordinate, kMostCoordinate);
  TargetPos.x = Rng().Range(kLeastCoordinate, kMostCoordinate);
  TargetPos.y = object().Position().y;
}

bool Wanderer::Walk(float turn_rate) {
  bool arrived = false;
  if (SteeringIsDue()) {
    const Vec3 position = object().Position();
    const Ray probe{position + offsetVec, Normalized(TargetPos - position)};
    // A creature already at its target has no direction to probe, so it goes straight to the
    // arrival test.
    if (!IsZero(probe.direction) && Raycast(probe, kProbeLength, {.layers = LayerMask::Of(kWalkLayer)}))
      return false;
    arrived = DistanceTo(TargetPos) < kArrivalDistance;
    TurnToTarget(turn_rate);
  }
  Advance();
  return !arrived;
}

bool Wanderer::SteeringIsDue() {
  // The interval is the time needed to cover half a unit: at speed 2, 0.25 s. Testing the speed
  // first avoids dividing by zero; a creature without speed never steers, so its walk doesn't end.
  if (moveSpeed <= 0 || Time::Now() - lastPathFindingTime_ <= kSteeringDistance / moveSpeed) return false;
  lastPathFindingTime_ = Time::Now();
  TargetPos.y = object().Position().y;
  return true;
}

void Wanderer::TurnToTarget(float rate) {
  const Quat wanted = LookRotation(TargetPos - object().Position());
  object().SetRotation(Lerp(object().Rotation(), wanted, rate * Time::Delta()));
}

void Wanderer::Advance() { object().Move(object().Forward() * (moveSpeed * Time::Delta())); }

void MoveAI::EnterIdle() {
  IdleTime = 0;
  CurrentState = ActionState::Idle;
}

void MoveAI::EnterPatrol() {
  CurrentState = ActionState::Patrol;
  PickDestination();
}

void MoveAI::OnFrame() {
  constexpr float kTurnRate = 5;
  if (CurrentState == ActionState::Idle) {
    if (HasRested()) EnterPatrol();
  } else if (!Walk(kTurnRate)) {
    EnterIdle();
  }
}

}  // namespace world
