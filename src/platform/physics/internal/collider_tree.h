#pragma once

#include <memory>
#include <vector>

#include "platform/physics/internal/solid.h"

struct btDbvtNode;

namespace platform {

class Collider;

// Finds the colliders near a box or a segment without looking at the others.
class ColliderTree {
 public:
  using Leaf = btDbvtNode*;

  ColliderTree();
  ~ColliderTree();

  Leaf Insert(Collider& collider, const Bounds& box);
  void Move(Leaf leaf, const Bounds& box);
  void Remove(Leaf leaf);

  // Both may name a few colliders too many. The answer holds until the next question.
  const std::vector<Collider*>& Near(const Bounds& box);
  const std::vector<Collider*>& Along(Vec3 from, Vec3 to);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
