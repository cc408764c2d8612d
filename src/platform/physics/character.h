#pragma once

#include "platform/physics/collider.h"

namespace platform {

// An upright capsule that game code walks about: it slides along walls, climbs slopes and sets off triggers.
// Nothing pushes it and it feels no gravity, so give each move a downward part. Resize() changes its build.
class Character : public CapsuleCollider {
 public:
  using CapsuleCollider::CapsuleCollider;

  // Degrees. Anything steeper is a wall.
  float slope_limit = 50;

  // Moves the object as far as solid colliders allow.
  void Move(Vec3 displacement);
  // Whether the last move ended on something it can stand on.
  bool Grounded() const { return grounded_; }

 private:
  bool Walks() const override { return true; }
  void StepOut();

  bool grounded_ = false;
};

}  // namespace platform
