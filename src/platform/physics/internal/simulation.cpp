/*
 * Keeps the colliders in a box tree that is brought up to date lazily, and answers ray, overlap
 * and obstacle queries from it. Changes only queue a collider in `stale_`; `Refresh` later updates
 * its leaf and notes it in `moved_` for the physics step. The queries here refresh first, take
 * candidates from the tree by box, filter them, and only then test the exact solids.
 */
#include "platform/physics/internal/simulation.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

bool Passes(Collider& collider, const Filter& filter) {
  const Object& object = collider.object();
  if (!filter.layers.Has(object.Layer()) || (collider.trigger && !filter.triggers)) return false;
  return !filter.ignore || !object.IsWithin(*filter.ignore);
}

}  // namespace

Simulation::Simulation() {
  Service<Scenes>().unloaded.Subscribe(*this, [this] { rules = {}; });
}

void Simulation::Add(Body& body) { bodies_.push_back(&body); }
void Simulation::Remove(Body& body) { std::erase(bodies_, &body); }

void Simulation::Add(Collider& collider) {
  collider.serial_ = ++last_serial_;
  collider.MarkStale();
}

// The collider may still sit in `stale_` or in a stored pair; serial 0 tells `Refresh` to skip it
// and makes the pair's key stop matching.
void Simulation::Remove(Collider& collider) {
  if (collider.leaf_) tree_.Remove(collider.leaf_);
  collider.leaf_ = nullptr;
  collider.serial_ = 0;
}

void Simulation::MarkStale(Collider& collider) {
  collider.stale_ = true;
  stale_.emplace_back(&collider);
}

void Simulation::Refresh() {
  for (const Handle<Collider>& collider : stale_) {
    if (!collider) continue;
    collider->stale_ = false;
    if (collider->serial_ == 0) continue;
    collider->CatchUp();
    if (collider->leaf_) {
      tree_.Move(collider->leaf_, collider->solid_->Box());
    } else {
      collider->leaf_ = tree_.Insert(*collider, collider->solid_->Box());
    }
    // The flag lets a collider enter `moved_` once, however often it is refreshed before the next
    // step.
    if (!std::exchange(collider->moved_, true)) moved_.push_back(collider);
  }
  stale_.clear();
}

std::optional<Hit> Simulation::Cast(Vec3 from, Vec3 to, const Filter& filter) {
  Refresh();
  Collider* nearest = nullptr;
  SurfaceHit best{};
  for (Collider* collider : tree_.Along(from, to)) {
    if (!Passes(*collider, filter)) continue;
    const std::optional<SurfaceHit> hit = collider->solid_->CastRay(from, to);
    // The tree gives no order of distance, so each hit is compared; on a tie the earlier one
    // stays.
    if (!hit || (nearest && hit->fraction >= best.fraction)) continue;
    nearest = collider;
    best = *hit;
  }
  if (!nearest) return std::nullopt;
  return Hit{nearest, from + (to - from) * best.fraction, best.normal,
             glm::distance(from, to) * best.fraction};
}

std::vector<Collider*> Simulation::Overlap(const Solid& solid, const Filter& filter) {
  Refresh();
  std::vector<Collider*> inside;
  std::vector<TouchPoint> points;
  for (Collider* collider : tree_.Near(solid.Box())) {
    if (!Passes(*collider, filter)) continue;
    points.clear();
    finder_.Find(solid, *collider->solid_, points);
    // `Find` also reports near misses: a gap of 0.01 is a contact but not an overlap.
    if (std::ranges::any_of(points, [](const TouchPoint& point) { return point.gap <= 0; })) {
      inside.push_back(collider);
    }
  }
  std::ranges::sort(inside, {}, &Collider::serial_);
  return inside;
}

std::vector<TouchPoint> Simulation::ObstaclesAt(Collider& collider) {
  Refresh();
  const Filter others{.triggers = false, .ignore = &collider.object()};
  std::vector<TouchPoint> points;
  for (Collider* other : tree_.Near(collider.solid_->Box().Grown(kContactGap))) {
    if (Passes(*other, others) && Meet(collider, *other))
      finder_.Find(*collider.solid_, *other->solid_, points);
  }
  return points;
}

// A layer outside 0 to 31 throws here.
bool Simulation::Meet(const Collider& a, const Collider& b) const {
  return !rules.apart.at(a.object().Layer()).test(b.object().Layer());
}

}  // namespace platform
