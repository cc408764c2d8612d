/*
 * Lays out the points of the way once, with the distance travelled to each. A share of the length
 * then becomes a distance, a binary search finds the point before it, and At blends from there to
 * the next point.
 */
#include "platform/animation/path.h"

#include <algorithm>

#include "platform/animation/track.h"

namespace platform {
namespace {

// Runs from b at t = 0 to c at t = 1; a and d only shape the bend.
Vec3 CatmullRom(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
  const Vec3 cubic = 3.0f * (b - c) + d - a;
  const Vec3 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
  return b + 0.5f * t * (c - a + t * (square + t * cubic));
}

}  // namespace

Path::Path(const std::vector<Vec3>& waypoints, int subdivisions) : subdivisions_(std::max(subdivisions, 1)) {
  for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
    const Vec3& from = waypoints[i];
    const Vec3& to = waypoints[i + 1];
    // Past either end the way is taken to run straight on.
    const Vec3 before = i > 0 ? waypoints[i - 1] : 2.0f * from - to;
    const Vec3 after = i + 2 < waypoints.size() ? waypoints[i + 2] : 2.0f * to - from;
    // A leg leaves out its own end, so waypoint i is point i * subdivisions_, which WaypointAt
    // relies on.
    for (int step = 0; step < subdivisions_; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(subdivisions_);
      // Between equal waypoints the curve could swing out and back, so the points stay put.
      points_.push_back(from == to ? from : CatmullRom(before, from, to, after, t));
    }
  }
  points_.push_back(waypoints.back());

  distances_.push_back(0);
  for (size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
  }
}

size_t Path::PointAt(float share) const {
  const float distance = std::clamp(share, 0.0f, 1.0f) * distances_.back();
  // Of several points at the same distance this gives the last, so the piece that follows has a
  // length and At can divide by it. With distances 0, 2 and 5, a share of 0.5 is 2.5 and gives
  // point 1.
  return static_cast<size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin() - 1);
}

Vec3 Path::At(float share) const {
  const size_t i = PointAt(share);
  if (i + 1 == points_.size()) return points_.back();
  const float beyond = std::max(share, 0.0f) * distances_.back() - distances_[i];
  return Interpolate(points_[i], points_[i + 1], beyond / (distances_[i + 1] - distances_[i]));
}

int Path::WaypointAt(float share) const { return static_cast<int>(PointAt(share)) / subdivisions_; }

}  // namespace platform
