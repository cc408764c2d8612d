#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/math.h"

namespace platform {

// The walker that a navigation mesh is made for.
struct NavSettings {
  float radius = 0.5f;
  float height = 2;
  float step_height = 0.4f;
  float slope_limit = 45;  // degrees
  float cell_size = 0.2f;  // smaller is more exact, and slower to make
};

// Where a walker can go, and the ways between those places.
class NavMesh {
 public:
  // From the triangles of the ground and of what stands on it, in world space, facing outward. When there is
  // nowhere to stand that is logged, and the mesh is empty.
  NavMesh(std::span<const Vec3> points, std::span<const uint32_t> indices, const NavSettings& settings = {});
  ~NavMesh();

  std::optional<Vec3> NearestPoint(Vec3 point, float within) const;
  // The corners of the shortest way, both ends included; ends that are off the mesh are moved onto it. It
  // leads as near as it can to a place that cannot be reached. Empty only for an empty mesh.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
  // Where a short step ends when it has to stay on the mesh.
  Vec3 Step(Vec3 from, Vec3 to) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
