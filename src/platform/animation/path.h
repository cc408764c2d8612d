#pragma once

#include <vector>

#include "platform/math/math.h"

namespace platform {

// A way through waypoints, measured so that it can be travelled at an even pace.
class Path {
 public:
  // With `subdivisions` above 1 the way is a Catmull-Rom curve, made of that many straight pieces between
  // each two waypoints; with 1 it is straight lines. There must be at least one waypoint.
  Path(const std::vector<Vec3>& waypoints, int subdivisions);

  // The point at a share of the whole length, which is clamped to 0..1.
  Vec3 At(float share) const;
  // The index of the last waypoint at or before that share.
  int WaypointAt(float share) const;

 private:
  size_t PointAt(float share) const;

  std::vector<Vec3> points_;
  std::vector<float> distances_;  // along the way, to each point
  int subdivisions_;
};

}  // namespace platform
