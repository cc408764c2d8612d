/*
 * Steers by the distance left to the goal. Beyond the agent's stopping distance the character
 * turns along its path; inside it the agent is stopped and the object slides on by itself; very
 * near, it is set on the goal. The chosen speed goes to the animator, whose root motion comes back
 * as the agent's velocity.
 */
#include "world/player_movement.h"

namespace world {

using namespace platform;

namespace {

// Within this share of the stopping distance it steps onto its goal.
constexpr float stopDistanceProportion = 0.1f;
constexpr float navMeshSampleDistance = 4;

}  // namespace

void PlayerMovement::OnStart() {
  destinationPosition_ = object().Position();
  animator->apply_root_motion = true;
  animator->take_root_motion = [this](Vec3 displacement) {
    // A displacement of 0.05 in a frame of 0.02 seconds makes a velocity of 2.5. A frame without
    // length is skipped, as it would divide by zero.
    if (agent && Time::Delta() > 0) agent->SetVelocity(displacement / Time::Delta());
  };
}

void PlayerMovement::OnDestroy() {
  // The callback holds this component, so it must not stay behind in an animator that lives
  // longer.
  if (animator) animator->take_root_motion = nullptr;
}

void PlayerMovement::OnFrame() {
  if (agent->PathPending()) return;
  float speed = glm::length(agent->DesiredVelocity());
  const float remaining = agent->RemainingDistance();
  if (remaining <= stopDistanceProportion * agent->stopping_distance) {
    Stopping();
    speed = 0;
  } else if (remaining <= agent->stopping_distance) {
    speed = Slowing(remaining);
  } else if (speed > turnSpeedThreshold) {
    Moving();
  }
  animator->DampFloat("Speed", speed, speedDampTime, Time::Delta());
}

void PlayerMovement::OnGroundClick(const Hit& hit) {
  if (!handleInput_) return;
  destinationPosition_ = agent->Mesh().NearestPoint(hit.point, navMeshSampleDistance).value_or(hit.point);
  agent->SetDestination(destinationPosition_);
  agent->stopped = false;
  under_way_ = true;
}

void PlayerMovement::Stopping() {
  agent->stopped = true;
  object().SetPosition(destinationPosition_);
  // This runs on every frame spent at the goal; the exchange lets the wait begin once for each
  // arrival.
  if (std::exchange(under_way_, false)) Run(WaitForInteraction());
}

float PlayerMovement::Slowing(float remaining) {
  agent->stopped = true;
  object().SetPosition(MoveTowards(object().Position(), destinationPosition_, slowingSpeed * Time::Delta()));
  // Falls evenly with the distance: halfway through the stopping distance, 0.175 becomes 0.0875.
  return slowingSpeed * remaining / agent->stopping_distance;
}

void PlayerMovement::Moving() {
  const Quat along_path = LookRotation(agent->DesiredVelocity());
  object().SetRotation(Lerp(object().Rotation(), along_path, turnSmoothing * Time::Delta()));
}

Routine PlayerMovement::WaitForInteraction() {
  handleInput_ = false;
  co_await Seconds(inputHoldDelay);
  while (!animator->Current().IsTag("Locomotion")) co_await NextFrame();
  handleInput_ = true;
}

}  // namespace world
