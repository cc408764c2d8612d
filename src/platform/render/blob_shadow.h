#pragma once

#include <functional>

#include "platform/render/view.h"

namespace platform {

// A soft dark patch on the ground under its object: far cheaper than a sun shadow. It turns with the object's
// heading, grows with its scale, and fades as the object rises.
class BlobShadow : public View {
 public:
  explicit BlobShadow(float radius = 0.5f) : BlobShadow(Vec2(radius)) {}
  explicit BlobShadow(Vec2 across_and_along);

  Vec2 radii;
  float fade_height = 8;  // at which it is gone, in world units
  // The ground's height below a point; the patch is draped over it. Unset, the patch lies level at the
  // object's own height.
  std::function<float(Vec3)> ground_height;

  Bounds WorldBounds() const override;

 private:
  void Submit(DrawQueue& queue) const override;
  Vec3 OnGround(Vec3 point) const;
  Vec2 WorldRadii() const;
};

}  // namespace platform
