/*
 * Tests boxes and spheres against the six planes of a camera's view, in world space. A shape is
 * rejected only when wholly behind one plane, so one near a corner may pass unseen.
 */
#include "platform/render/viewpoint.h"

#include <algorithm>

namespace platform {

Viewpoint::Viewpoint(const Mat4& view, const Mat4& projection)
    : view_(view), projection_(projection), to_world_(glm::inverse(view)) {
  const Mat4 rows = glm::transpose(projection * view);
  for (int i = 0; i < 6; ++i) {
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    // With a normal of length 1, the dot product is a distance that can be compared with a radius.
    planes_[i] = plane / glm::length(Vec3(plane));
  }
}

bool Viewpoint::Sees(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec4 center(bounds.Center(), 1);
  const Vec3 extents = bounds.Size() / 2.0f;
  return std::ranges::none_of(planes_, [&](const Vec4& plane) {
    return glm::dot(plane, center) < -glm::dot(glm::abs(Vec3(plane)), extents);
  });
}

bool Viewpoint::Sees(Vec3 center, float radius) const {
  return std::ranges::none_of(planes_,
                              [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) < -radius; });
}

}  // namespace platform
