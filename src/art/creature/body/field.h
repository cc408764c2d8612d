#pragma once

#include <span>
#include <vector>

#include "art/creature/body/surface.h"

namespace art {

// A ball swept from `a` to `b` while its radius changes: the clay that bodies are made of.
struct Blob {
  Vec3 a{0};
  Vec3 b{0};
  float radius_a = 0;
  float radius_b = 0;
  Binding binding_a;
  Binding binding_b;
  float blend = 0;       // width of the fillet where it meets the blobs before it
  Vec3 stretch{1};       // about `a`
  bool chained = false;  // continues the previous blob: no fillet between the two
  bool carves = false;   // takes away instead of adding
};

// The signed distance to a mirror-symmetric body. Only the middle and the right side are described.
class Field {
 public:
  using Subset = std::vector<int>;

  void Add(const Blob& blob);
  // Thickens whatever is thinner than `radius`, so that a coarse mesh has no holes.
  void ThickenTo(float radius);

  float Distance(Vec3 point) const { return Distance(point, all_); }
  // The blobs that shape the body within `reach` of `point`, for the faster Distance below.
  Subset Near(Vec3 point, float reach) const;
  float Distance(Vec3 point, const Subset& subset) const;
  Vec3 Normal(Vec3 point, float step) const { return Normal(point, step, all_); }
  Vec3 Normal(Vec3 point, float step, const Subset& subset) const;

  // Where a ray from inside the body leaves it.
  Vec3 Exit(Vec3 inside, Vec3 direction) const;
  BoneWeights WeightsAt(Vec3 point) const;
  // The far corners of a box round the body.
  std::pair<Vec3, Vec3> Extent() const;

 private:
  // A blob with what its distance needs worked out.
  struct Shape {
    explicit Shape(const Blob& blob);
    // Also gives the share of the way from a to b that is nearest.
    float Distance(Vec3 point, float& along) const;

    Blob blob;
    Vec3 shrink, axis;
    float length, slope, unit;
  };

  std::vector<Shape> shapes_;
  Subset all_;
};

float SmoothMin(float a, float b, float width);

// 0 at `from`, 1 at `to`, easing at both; `from` may be the larger.
inline float Ramp(float from, float to, float value) {
  const float t = glm::clamp((value - from) / (to - from), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace art
