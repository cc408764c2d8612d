/*
 * Each frame moves the object by the velocity planned a frame earlier, then plans again from where
 * it now stands. A new destination holds the object still until a plan for it is made.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace platform {

void NavAgent::SetDestination(Vec3 destination) {
  destination_ = destination;
  pending_ = true;
}

void NavAgent::OnFrame() {
  // Taken before the return below, so a given velocity lasts one frame at most.
  const Vec3 velocity = std::exchange(given_velocity_, std::nullopt).value_or(desired_);
  if (!destination_) return;
  if (!stopped && !pending_) {
    const Vec3 from = object().Position();
    object().SetPosition(mesh_->Step(from, from + ClampLength(velocity * Time::Delta(), remaining_)));
  }
  Plan();
}

// Planning afresh in each frame copes with whatever else has moved the object.
void NavAgent::Plan() {
  const std::vector<Vec3> corners = mesh_->FindPath(object().Position(), *destination_);
  pending_ = false;
  remaining_ = 0;
  for (size_t i = 1; i < corners.size(); ++i) remaining_ += glm::distance(corners[i - 1], corners[i]);
  // With a stopping distance of 0 or more, passing this test means that there are two corners.
  desired_ = remaining_ > stopping_distance ? Normalized(Flat(corners[1] - corners[0])) * speed : Vec3();
}

}  // namespace platform
