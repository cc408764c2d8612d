#pragma once

#include <array>

#include "platform/math/geometry.h"
#include "platform/math/math.h"

namespace platform {

// Where a picture is seen from, and what lies inside it.
class Viewpoint {
 public:
  Viewpoint(const Mat4& view, const Mat4& projection);

  const Mat4& ViewMatrix() const { return view_; }
  const Mat4& Projection() const { return projection_; }
  bool IsOrthographic() const { return projection_[3][3] != 0; }
  Vec3 Position() const { return Vec3(to_world_[3]); }
  Vec3 Right() const { return Vec3(to_world_[0]); }
  Vec3 Up() const { return Vec3(to_world_[1]); }
  Vec3 Forward() const { return Vec3(to_world_[2]); }
  // Half the picture's width and height in world units: at a distance of 1, unless it is orthographic.
  Vec2 Spread() const { return {1 / projection_[0][0], 1 / projection_[1][1]}; }
  // Where the line of sight meets the picture, from -1 to 1; zero when it is orthographic.
  Vec2 LensShift() const { return Vec2(projection_[2]); }
  float DepthOf(Vec3 point) const { return glm::dot(point - Position(), Forward()); }

  // May say yes for something just outside a corner, but never no for something inside.
  bool Sees(const Bounds& bounds) const;
  bool Sees(Vec3 center, float radius) const;

 private:
  Mat4 view_;
  Mat4 projection_;
  Mat4 to_world_;
  std::array<Vec4, 6> planes_;  // facing inward
};

}  // namespace platform
