#pragma once

#include <limits>

#include "platform/math/math.h"

namespace platform {

// An upright rectangle; y points up, so `min` is the bottom left corner.
struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// An axis-aligned box. It starts empty and grows with what it is told to include.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  bool IsEmpty() const { return max.x < min.x; }
  Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
  Vec3 Center() const { return (min + max) / 2.0f; }
  bool Contains(Vec3 p) const { return glm::clamp(p, min, max) == p && !IsEmpty(); }
  bool Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }
  void Include(Vec3 p) { Include(Bounds{p, p}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  // The smallest box around this one once `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    return Around(
        Vec3(matrix * Vec4(Center(), 1)),
        Vec3(glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z));
  }
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
