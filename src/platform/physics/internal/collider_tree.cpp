#include "platform/physics/internal/collider_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/internal/bullet_math.h"

namespace platform {
namespace {

// A moving collider gets a box this much too large, so that most of its moves leave the tree as it is.
constexpr float kSlack = 0.5f;

btDbvtVolume ToVolume(const Bounds& box) {
  return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

struct Gatherer : btDbvt::ICollide {
  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

  std::vector<Collider*> found;
};

}  // namespace

struct ColliderTree::Parts {
  // Insertion in scene order makes a lopsided tree, so it is built anew whenever it has doubled.
  void Balance() {
    if (tree.m_leaves <= 2 * balanced_leaves) return;
    tree.optimizeTopDown(/*bu_treshold=*/4);
    balanced_leaves = tree.m_leaves;
  }

  btDbvt tree;
  btNodeStack stack;
  Gatherer gatherer;
  int balanced_leaves = 32;
};

ColliderTree::ColliderTree() : parts_(std::make_unique<Parts>()) {}
ColliderTree::~ColliderTree() = default;

ColliderTree::Leaf ColliderTree::Insert(Collider& collider, const Bounds& box) {
  return parts_->tree.insert(ToVolume(box), &collider);
}

void ColliderTree::Move(Leaf leaf, const Bounds& box) {
  btDbvtVolume volume = ToVolume(box);
  parts_->tree.update(leaf, volume, kSlack);
}

void ColliderTree::Remove(Leaf leaf) {
  parts_->tree.remove(leaf);
  if (parts_->tree.empty()) parts_ = std::make_unique<Parts>();
}

const std::vector<Collider*>& ColliderTree::Near(const Bounds& box) {
  parts_->Balance();
  parts_->gatherer.found.clear();
  parts_->tree.collideTVNoStackAlloc(parts_->tree.m_root, ToVolume(box), parts_->stack, parts_->gatherer);
  return parts_->gatherer.found;
}

const std::vector<Collider*>& ColliderTree::Along(Vec3 from, Vec3 to) {
  parts_->Balance();
  parts_->gatherer.found.clear();
  if (from != to) btDbvt::rayTest(parts_->tree.m_root, ToBullet(from), ToBullet(to), parts_->gatherer);
  return parts_->gatherer.found;
}

}  // namespace platform
