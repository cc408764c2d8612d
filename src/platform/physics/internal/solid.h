#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/physics/internal/shape.h"

namespace platform {

// Surfaces nearer to each other than this are in contact.
inline constexpr float kContactGap = 0.02f;

struct SurfaceHit {
  float fraction;  // of the way from the start of the cast to its end
  Vec3 normal;
};

// One place where two solids meet.
struct TouchPoint {
  Vec3 point;
  Vec3 normal;  // the way the first solid must go to get free
  float gap;    // negative when they overlap
};

// A shape standing somewhere in the world.
class Solid {
 public:
  explicit Solid(Shape shape);
  ~Solid();

  const Shape& GetShape() const { return shape_; }
  // Takes the pose of the collider's object. A terrain stays at its own origin.
  void Place(Vec3 position, Quat rotation);
  Vec3 Center() const { return center_; }
  Quat Rotation() const { return rotation_; }
  const Bounds& Box() const { return box_; }

  // Neither cast hits a convex solid that it starts inside.
  std::optional<SurfaceHit> CastRay(Vec3 from, Vec3 to) const;
  std::optional<SurfaceHit> CastSphere(Vec3 from, Vec3 to, float radius) const;

 private:
  friend class TouchFinder;
  struct Parts;

  Shape shape_;
  Vec3 center_;
  Quat rotation_;
  Bounds box_;
  std::unique_ptr<Parts> parts_;
};

// Finds where two solids meet. It keeps nothing from one call to the next.
class TouchFinder {
 public:
  TouchFinder();
  ~TouchFinder();

  // Appends the points whose gap is at most kContactGap. At least one solid must be convex.
  void Find(const Solid& first, const Solid& second, std::vector<TouchPoint>& points);

 private:
  struct Parts;

  void FindInOrder(const Solid& first, const Solid& second, std::vector<TouchPoint>& points);

  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
