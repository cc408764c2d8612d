#include "platform/physics/character.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/internal/simulation.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

constexpr int kMostStrides = 64;
// Enough to get out of a corner between the floor and two walls.
constexpr int kMostCorrections = 4;
constexpr float kHarmlessOverlap = 1e-4f;

}  // namespace

void Character::Move(Vec3 displacement) {
  if (!IsLive()) return;
  // Strides of half the radius cannot carry its middle past a surface.
  const float longest_stride = WorldBounds().Size().x / 4;
  const float needed = std::ceil(glm::length(displacement) / longest_stride);
  if (std::isnan(needed)) return;
  const int strides = static_cast<int>(std::clamp<float>(needed, 1, kMostStrides));
  for (int i = 0; i < strides; ++i) {
    object().Move(displacement / static_cast<float>(strides));
    StepOut();
  }
}

void Character::StepOut() {
  const float flattest_wall = std::cos(Radians(slope_limit));
  grounded_ = false;
  for (int i = 0; i < kMostCorrections; ++i) {
    const std::vector<TouchPoint> touches = Service<Simulation>().ObstaclesAt(*this);
    if (touches.empty()) return;
    for (const TouchPoint& touch : touches) grounded_ |= touch.normal.y > flattest_wall;
    const TouchPoint deepest = std::ranges::min(touches, {}, &TouchPoint::gap);
    if (deepest.gap > -kHarmlessOverlap) return;

    // Floors lift straight up, so that it does not creep downhill; steep slopes never lift.
    Vec3 way = deepest.normal;
    if (way.y > flattest_wall) {
      way = kUp;
    } else if (way.y > 0) {
      way.y = 0;
    }
    object().Move(-way * (deepest.gap / glm::dot(way, deepest.normal)));
  }
}

}  // namespace platform
