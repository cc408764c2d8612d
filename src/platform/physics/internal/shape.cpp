/*
 * Reduces spheres, capsules, boxes and meshes to a center, a turn and half the size of the box
 * round them. The inner radius, volume and inertia are then worked out from that box alone, so for
 * hulls and meshes they are estimates.
 */
#include "platform/physics/internal/shape.h"

#include <algorithm>

namespace platform {
namespace {

// Flat and empty shapes are given this much body, so that each has a volume and a surface to hit.
constexpr float kLeastHalfSize = 0.001f;
// About how much of the box round it a hull fills.
constexpr float kHullShare = 0.7f;

// A mirrored scale can make sizes negative, hence the absolute value.
Vec3 Fattened(Vec3 half_size) { return glm::max(glm::abs(half_size), kLeastHalfSize); }

}  // namespace

Shape Shape::Sphere(Vec3 center, float radius) {
  return {.kind = Kind::kSphere, .center = center, .half_size = Fattened(Vec3(radius))};
}

Shape Shape::Capsule(Vec3 from, Vec3 to, float radius) {
  const Vec3 center = (from + to) / 2.0f;
  const float reach = glm::distance(from, to) / 2;
  // Ends this close give no reliable direction to turn toward.
  if (reach < kLeastHalfSize) return Sphere(center, radius);
  return {.kind = Kind::kCapsule,
          .center = center,
          .turn = FromToRotation(kUp, to - from),
          .half_size = Fattened(Vec3(radius)) + Vec3(0, reach, 0)};
}

Shape Shape::Box(Vec3 center, Vec3 size) {
  return {.kind = Kind::kBox, .center = center, .half_size = Fattened(size / 2.0f)};
}

Shape Shape::Mesh(std::vector<Vec3> points, std::vector<uint32_t> indices) {
  if (points.empty()) return Sphere(Vec3(0), 0);
  Vec3 low = points[0], high = points[0];
  for (Vec3 point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // The box is measured before the points are shifted to lie about its center.
  Shape shape = Box((low + high) / 2.0f, high - low);
  for (Vec3& point : points) point -= shape.center;
  // Fewer than three indices make no triangle.
  shape.kind = indices.size() < 3 ? Kind::kHull : Kind::kMesh;
  shape.points = std::move(points);
  shape.indices = std::move(indices);
  return shape;
}

float Shape::InnerRadius() const {
  const float least = std::min({half_size.x, half_size.y, half_size.z});
  return kind == Kind::kHull ? least * kHullShare : least;
}

float Shape::Volume() const {
  const float box = 8 * half_size.x * half_size.y * half_size.z;
  if (kind == Kind::kBox) return box;
  if (kind != Kind::kSphere && kind != Kind::kCapsule) return box * kHullShare;
  const float radius = half_size.x;
  // A cylinder between the round ends plus one ball: radius 0.5 and half height 1 give π × 0.25 ×
  // (1 + 0.667), about 1.31. For a sphere the cylinder is zero.
  return kPi * radius * radius * (2 * (half_size.y - radius) + radius * 4 / 3);
}

Vec3 Shape::UnitInertia() const {
  const Vec3 square = half_size * half_size;
  // Round shapes count as the ellipsoid in their box.
  const float divisor = kind == Kind::kSphere || kind == Kind::kCapsule ? 5 : 3;
  // This is for a mass of 1: a box with sides of 1 gives (0.25 + 0.25) / 3, or 1/6, about each
  // axis.
  return Vec3(square.y + square.z, square.x + square.z, square.x + square.y) / divisor;
}

}  // namespace platform
