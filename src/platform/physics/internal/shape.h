#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/math.h"

namespace platform {

struct Terrain;

// A collider's geometry with its object's scale applied, in the object's unscaled frame.
struct Shape {
  enum class Kind { kSphere, kCapsule, kBox, kHull, kMesh, kTerrain };

  Kind kind = Kind::kSphere;
  Vec3 center;
  Quat turn;
  Vec3 half_size;                 // of the box round it; a capsule lies along y
  std::vector<Vec3> points;       // hull and mesh, relative to `center`
  std::vector<uint32_t> indices;  // mesh
  std::shared_ptr<const Terrain> terrain;

  static Shape Sphere(Vec3 center, float radius);
  // `from` and `to` are the centres of the two round ends.
  static Shape Capsule(Vec3 from, Vec3 to, float radius);
  static Shape Box(Vec3 center, Vec3 size);
  // With no indices, the convex hull of the points.
  static Shape Mesh(std::vector<Vec3> points, std::vector<uint32_t> indices);

  bool Convex() const { return kind != Kind::kMesh && kind != Kind::kTerrain; }
  // The radius of a sphere round `center` that stays within the shape; an estimate for a hull.
  float InnerRadius() const;
  float Volume() const;
  // The moments of inertia about its own axes at a mass of 1.
  Vec3 UnitInertia() const;
};

}  // namespace platform
