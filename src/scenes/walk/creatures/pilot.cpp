#include "scenes/walk/creatures/pilot.h"

namespace scenes {

using namespace platform;
using world::Behavior;

namespace {

// From the camera. The farthest goal leaves room to turn round.
constexpr float kFarthestGoal = 80;
constexpr float kShowingOffDistance = 75;
// Above the ground or the water.
constexpr float kCeiling = 24;

constexpr float kApproachDistance = 14;
constexpr float kApproachRate = 1.5f;  // shares a second

}  // namespace

void Pilot::OnAfterFrame() {
  if (!flyer_.IsActive || !flyer_.UseAI || IsZero(flyer_.posTGT)) return;
  if (flyer_.behavior == Behavior::kToPath) KeepInSight();
  if (world::SeeksWater(flyer_.behavior) && flyer_.IsOnLevitation) GlideIn();
}

void Pilot::KeepInSight() {
  const world::Manager& manager = *flyer_.manager;
  const Object& camera = manager.object();
  Vec3& goal = flyer_.posTGT;
  if (glm::length(Flat(goal - camera.Position())) > kFarthestGoal) {
    const Vec3 ahead = camera.Position() + Normalized(Flat(camera.Forward())) * kShowingOffDistance;
    goal = Flat(ahead) + kUp * kEndless;
  }
  const float ground = manager.t ? manager.t->GroundY(goal) : flyer_.waterY;
  goal.y = std::min(goal.y, std::max(ground, flyer_.waterY) + kCeiling);
}

// It turns too widely to hit a spot on the shore, and would circle it until it gave up.
void Pilot::GlideIn() {
  const Vec3 way = flyer_.posTGT - flyer_.Position();
  if (glm::length(way) > kApproachDistance) return;
  flyer_.body->MovePosition(flyer_.body->Position() + way * Clamp01(kApproachRate * Time::Delta()));
}

}  // namespace scenes
