#pragma once

#include <memory>
#include <optional>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace platform {

// Moves its object over a navigation mesh toward a destination. It never turns the object.
class NavAgent : public Component {
 public:
  explicit NavAgent(std::shared_ptr<const NavMesh> mesh) : mesh_(std::move(mesh)) {}

  float speed = 3.5f;
  // It wants to go no further once so little of its way is left.
  float stopping_distance = 0.15f;
  // A stopped agent keeps its destination and its distance up to date, but stays where it is.
  bool stopped = false;

  const NavMesh& Mesh() const { return *mesh_; }

  // The way is found in the agent's next frame.
  void SetDestination(Vec3 destination);
  bool PathPending() const { return pending_; }
  // Along the way; 0 with no destination.
  float RemainingDistance() const { return remaining_; }
  // Level, toward the way's next corner.
  Vec3 DesiredVelocity() const { return stopped ? Vec3() : desired_; }
  // Takes the desired velocity's place in the next move, so that an animation can set the pace.
  void SetVelocity(Vec3 velocity) { given_velocity_ = velocity; }

  void OnFrame() override;

 private:
  void Plan();

  std::shared_ptr<const NavMesh> mesh_;
  std::optional<Vec3> destination_;
  std::optional<Vec3> given_velocity_;
  Vec3 desired_;
  float remaining_ = 0;
  bool pending_ = false;
};

}  // namespace platform
