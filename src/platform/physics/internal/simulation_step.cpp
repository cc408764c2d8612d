// One physics step: find what touches, move the bodies, then tell game code.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/physics/internal/simulation.h"
#include "platform/scene/guarded.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// A fast body is stopped this deep in what it hits, so that the next step is sure to find the contact.
constexpr float kLandingDepth = 0.01f;

// The older serial fills the high half, so sorting by key goes by the first collider, then the
// second. Serials 3 and 7 give 3 * 2^32 + 7 = 12884901895.
uint64_t KeyOf(uint32_t first_serial, uint32_t second_serial) {
  return uint64_t{first_serial} << 32 | second_serial;
}

Vec3 VelocityOf(const Body* body) { return body ? body->Velocity() : Vec3(0); }

}  // namespace

void Simulation::BeginPhysics() {
  for (Body* body : bodies_) {
    if (!body->smooth) continue;
    body->FollowObject();
    body->Show(1);
  }
}

// The order matters: `Compare` reads the moved flags that `Move` clears, and `Move` reads the
// points that `FindPairs` left in `points_`. Game code is called last, from copied reports, so it
// may remove bodies or colliders without upsetting a loop over them.
void Simulation::StepPhysics() {
  for (Body* body : bodies_) body->FollowObject();
  std::vector<Pair> found = FindPairs();
  const std::vector<Report> reports = Compare(found);
  Move(found);
  for (const Report& report : reports) Deliver(report);
}

void Simulation::EndPhysics() {
  for (Body* body : bodies_) {
    if (!body->smooth) continue;
    body->FollowObject();
    body->Show(Time::StepFraction());
  }
}

bool Simulation::Dynamic(const Collider& collider) { return collider.body_ && !collider.body_->kinematic_; }

// Two solid colliders pair only if at least one is dynamic, so a kinematic lift passing through a
// wall gives no pair. A trigger ignores terrain, and needs a body or a walker on either side.
bool Simulation::MayPair(const Collider& a, const Collider& b) {
  if (&a == &b || (a.body_ && a.body_ == b.body_)) return false;
  if (!a.trigger && !b.trigger) return Dynamic(a) || Dynamic(b);
  if (a.solid_->GetShape().terrain || b.solid_->GetShape().terrain) return false;
  return a.body_ || b.body_ || a.Walks() || b.Walks();
}

std::vector<Simulation::Pair> Simulation::FindPairs() {
  Refresh();
  // A moving body's colliders search even if their pose has not changed, so a body at rest but
  // still awake keeps finding the floor under it.
  for (Body* body : bodies_) {
    if (!body->Moving()) continue;
    for (Collider* collider : body->colliders_) {
      if (!std::exchange(collider->moved_, true)) moved_.emplace_back(collider);
    }
  }

  std::vector<Pair> found;
  points_.clear();
  for (const Handle<Collider>& seeker : moved_) {
    if (!seeker || seeker->serial_ == 0) continue;
    const Bounds reach = seeker->solid_->Box().Grown(kContactGap);
    for (Collider* other : tree_.Near(reach)) {
      const bool older = other->serial_ < seeker->serial_;
      // This yields each pair once. If serials 4 and 9 both moved, 9 skips 4 and 4 adds the pair;
      // if only 9 moved, 9 adds it, with 4 still as the first.
      if (older && other->moved_) continue;  // that one finds this one
      if (!MayPair(*seeker, *other) || !reach.Overlaps(other->solid_->Box()) || !Meet(*seeker, *other))
        continue;
      AddPair(older ? *other : *seeker, older ? *seeker : *other, found);
    }
  }
  std::ranges::sort(found, {}, &Pair::key);
  return found;
}

void Simulation::AddPair(Collider& first, Collider& second, std::vector<Pair>& pairs) {
  const size_t start = points_.size();
  finder_.Find(*first.solid_, *second.solid_, points_);
  if (points_.size() == start) return;
  pairs.push_back({.key = KeyOf(first.serial_, second.serial_),
                   .first = &first,
                   .second = &second,
                   .trigger = first.trigger || second.trigger,
                   .deepest = std::ranges::min(std::span(points_).subspan(start), {}, &TouchPoint::gap),
                   .approach = VelocityOf(second.body_) - VelocityOf(first.body_),
                   .first_point = start,
                   .point_count = points_.size() - start});
}

// Whether a pair still stands only because neither side has looked for the other.
bool Simulation::Undisturbed(const Pair& pair) {
  // A removed collider has serial 0 and one added again has a new serial, so the key fails for
  // both even while the handles are valid.
  return pair.first && pair.second && KeyOf(pair.first->serial_, pair.second->serial_) == pair.key &&
         !pair.first->moved_ && !pair.second->moved_;
}

void Simulation::WakeOnImpact(const Pair& pair) {
  auto wake = [](const Collider& sleeper, const Collider& other) {
    // A neighbour that is itself settling down lets the sleeper lie.
    const bool settling = Dynamic(other) && (other.body_->asleep_ || other.body_->still_seconds_ > 0);
    if (Dynamic(sleeper) && sleeper.body_->asleep_ && other.moved_ && !settling) sleeper.body_->Wake();
  };
  wake(*pair.first, *pair.second);
  wake(*pair.second, *pair.first);
}

// Sorts pairs into begun, kept and ended by looking up keys in the sorted old and new lists. A
// pair missing from `found` has not always ended: if neither side moved, nobody searched, so it is
// carried over without a report.
std::vector<Simulation::Report> Simulation::Compare(std::vector<Pair>& found) {
  auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
    return std::ranges::binary_search(pairs, pair.key, {}, &Pair::key);
  };
  std::vector<Report> reports;
  std::vector<Pair> standing = found;
  for (Pair& pair : pairs_) {
    if (holds(found, pair)) continue;
    if (Undisturbed(pair)) {
      standing.push_back(pair);
      continue;
    }
    // A destroyed collider counts as having no body, and so as having zero velocity.
    Body* first = pair.first ? pair.first->body_ : nullptr;
    Body* second = pair.second ? pair.second->body_ : nullptr;
    for (Body* body : {first, second}) {
      if (body && body->asleep_ && !pair.trigger) body->Wake();  // it may have lost its support
    }
    pair.approach = VelocityOf(second) - VelocityOf(first);
    reports.push_back({Phase::kEnd, pair});
  }
  for (const Pair& pair : found) {
    if (!pair.trigger) WakeOnImpact(pair);
    const bool known = holds(pairs_, pair);
    // Solid pairs report a stay in each step that finds them; triggers report only the start and
    // the end.
    if (!known || !pair.trigger) reports.push_back({known ? Phase::kStay : Phase::kBegin, pair});
  }

  // Carried pairs were appended behind the sorted ones, and the next step's binary search needs
  // key order. `pairs_` is replaced only now because the loop above still looked up the old pairs.
  std::ranges::sort(standing, {}, &Pair::key);
  pairs_ = std::move(standing);
  return reports;
}

// Accelerates the moving bodies, lets the solver correct those motions at the contacts, then
// advances each body by as much of the step as its path allows.
void Simulation::Move(const std::vector<Pair>& found) {
  std::vector<Body*> moving;
  std::unordered_map<const Body*, Motion> motions;
  for (Body* body : bodies_) {
    if (!body->Moving()) continue;
    moving.push_back(body);
    motions[body] = body->Accelerate(rules.gravity, kPhysicsStepSeconds);
  }
  // Cleared before any body advances, so a collider refreshed from here on is queued again for the
  // next step.
  for (const Handle<Collider>& collider : moved_) {
    if (collider) collider->moved_ = false;
  }
  moved_.clear();

  std::vector<Press> presses;
  for (const Pair& pair : found) {
    if (pair.trigger) continue;
    // Friction is the geometric mean, so 0.25 against 1 gives 0.5 and a frictionless side makes
    // the contact frictionless. The bouncier side decides the bounce.
    const Surface a = pair.first->surface, b = pair.second->surface;
    Press press{.points = std::span(points_).subspan(pair.first_point, pair.point_count),
                .friction = std::sqrt(a.friction * b.friction),
                .bounce = std::max(a.bounce, b.bounce),
                .max_escape_speed = kEndless};
    // Gives null for a side that cannot give way: no body, a body that is not moving, or one
    // barred from both moving and turning. The pointer leads into `motions`, which must not lose
    // entries until the solver is done. Each yielding side can also lower the press's escape
    // speed, so the smaller limit wins.
    auto yielding = [&](const Body* body) -> Motion* {
      const auto motion = motions.find(body);
      if (motion == motions.end() || motion->second.may_move + motion->second.may_turn == Vec3(0))
        return nullptr;
      press.max_escape_speed = std::min(press.max_escape_speed, body->max_escape_speed);
      return &motion->second;
    };
    press.first = yielding(pair.first->body_);
    press.second = yielding(pair.second->body_);
    if (press.first || press.second) presses.push_back(press);
  }
  solver_.Solve(presses, kPhysicsStepSeconds);

  for (Body* body : moving) {
    const Motion& motion = motions[body];
    const float share = FreeShare(*body, motion.velocity * kPhysicsStepSeconds);
    body->Advance(motion, share * kPhysicsStepSeconds, kPhysicsStepSeconds);
  }
}

// How much of its way a body can go before it is inside an obstacle. Only a body that would go further than
// half its own thickness is checked, by sweeping the core of its thickest collider.
float Simulation::FreeShare(Body& body, Vec3 travel) {
  const Collider* core = nullptr;
  float radius = 0;
  for (const Collider* collider : body.colliders_) {
    const float inner = collider->solid_->GetShape().InnerRadius();
    if (collider->trigger || inner <= radius) continue;
    core = collider;
    radius = inner;
  }
  // With an inner radius of 0.5, a step shorter than 0.25 is not swept.
  if (!core || glm::length(travel) < radius / 2) return 1;

  // The sweep uses a slightly thinner core, which lets the body sink in by the landing depth: 0.5
  // becomes 0.49. The floor of half the radius keeps a tiny core positive, so 0.01 becomes 0.005
  // and not 0.
  radius = std::max(radius - kLandingDepth, radius / 2);
  const Vec3 from = core->solid_->Center(), to = from + travel;
  float share = 1;
  for (const Collider* other : tree_.Near(Bounds{glm::min(from, to), glm::max(from, to)}.Grown(radius))) {
    // Skips other moving bodies, and with them this body's own colliders.
    const bool moves_away = other->body_ && other->body_->Moving();
    if (other->trigger || moves_away || other->solid_->GetShape().terrain || !Meet(*core, *other)) continue;
    const std::optional<SurfaceHit> hit = other->solid_->CastSphere(from, to, radius);
    // Only a surface the body heads into by more than 0.01 in this step stops it; sliding along a
    // floor does not.
    if (hit && glm::dot(hit->normal, travel) < -kLandingDepth) share = std::min(share, hit->fraction);
  }
  return share;
}

void Simulation::Deliver(const Report& report) {
  Tell(report, true);
  Tell(report, false);
}

void Simulation::Tell(const Report& report, bool to_first) {
  const Pair& pair = report.pair;
  const Handle<Collider>& own = to_first ? pair.first : pair.second;
  const Handle<Collider>& other = to_first ? pair.second : pair.first;
  // An earlier call of this step may have switched our side off, as a pick-up does that must count once.
  if (!own || !other || (report.phase != Phase::kEnd && own->serial_ == 0)) return;

  // All listeners are gathered as handles before the first call, since a call may destroy
  // components, colliders or objects. The loop below checks them again before each call for the
  // same reason.
  std::vector<Handle<Component>> listeners;
  auto gather = [&](Object& object) {
    for (ContactListener* listener : object.All<ContactListener>()) {
      listeners.emplace_back(dynamic_cast<Component*>(listener));
    }
  };
  gather(own->object());
  // A collider on a child object also reports to the object that holds its body, but not twice
  // when both are the same.
  if (own->body_ && &own->body_->object() != &own->object()) gather(own->body_->object());

  // Pairs are stored from the first collider's view. Flipping both vectors for the second gives
  // each listener the way its own side must go to get free, and the other's velocity less its own.
  const float side = to_first ? 1 : -1;
  for (const Handle<Component>& component : listeners) {
    if (!component || !own || !other || !component->object().IsActiveInScene()) continue;
    auto& listener = dynamic_cast<ContactListener&>(*component);
    const Contact contact{*own, *other, pair.deepest.point, pair.deepest.normal * side, pair.approach * side};
    Guarded("a contact call", [&] {
      if (report.phase == Phase::kStay) {
        listener.OnContactStay(contact);
      } else if (report.phase == Phase::kBegin) {
        pair.trigger ? listener.OnTriggerEnter(*other) : listener.OnContactBegin(contact);
      } else {
        pair.trigger ? listener.OnTriggerLeave(*other) : listener.OnContactEnd(contact);
      }
    });
  }
}

}  // namespace platform
