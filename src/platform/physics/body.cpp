/*
 * Keeps a rigid body's motion and ties it to its scene object. now_ is the simulated placing,
 * before_ the one a step earlier, and shown_ what the object held when last written. If the object
 * differs from shown_, something else has moved it, and FollowObject() adopts the change. Pushes
 * queue up until Accelerate() turns them into a Motion; Advance() takes a Motion and derives the
 * next placing, and Show() writes a blend of the two placings to the object.
 */
#include "platform/physics/body.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/internal/contact_solver.h"
#include "platform/physics/internal/simulation.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// Keeps the divisions by mass finite when the mass is set to 0.
constexpr float kLeastMass = 1e-6f;
// A body that stays below both speeds for this long falls asleep.
constexpr float kStillSpeed = 0.08f;
constexpr float kStillSpin = 0.15f;
constexpr float kSecondsToSleep = 0.5f;

// 1 for a free axis and 0 for a locked one, to multiply velocities by.
Vec3 Freedom(Axes locked) { return Vec3(!locked.x, !locked.y, !locked.z); }

// The direction of `turn` is the axis and its length the angle in radians. No turn has no axis,
// and would divide by zero.
Quat Turned(Quat rotation, Vec3 turn) {
  const float angle = glm::length(turn);
  return angle > 0 ? glm::normalize(glm::angleAxis(angle, turn / angle) * rotation) : rotation;
}

// The moments about the frame's axes of a unit mass shaped as `shape`, turned and moved within that frame.
Vec3 InertiaIn(const Shape& shape, Quat turn, Vec3 offset) {
  const glm::mat3 axes = glm::mat3_cast(turn);
  const Vec3 own = shape.UnitInertia();
  // The parallel axis theorem for a unit mass: an offset of (1, 2, 3) gives 14 - (1, 4, 9) = (13,
  // 10, 5). The loop adds the shape's own moments; products of inertia are left out.
  Vec3 inertia = glm::dot(offset, offset) - offset * offset;
  for (int axis = 0; axis < 3; ++axis) inertia += axes[axis] * axes[axis] * own[axis];
  return inertia;
}

}  // namespace

void Body::OnEnable() {
  // All three start out equal, so the first comparison with the object sees no move.
  now_ = before_ = shown_ = {object().Position(), object().Rotation()};
  Wake();
  Service<Simulation>().Add(*this);
  RebindColliders();
}

void Body::OnDisable() {
  Sleep();
  Service<Simulation>().Remove(*this);
  // Counts on BindTo(nullptr) taking the collider out of colliders_, which is why this is not a
  // plain loop over the list.
  while (!colliders_.empty()) {
    colliders_.back()->MarkStale();
    colliders_.back()->BindTo(nullptr);
  }
}

void Body::RebindColliders() {
  for (Collider* collider : object().AllInChildren<Collider>()) collider->MarkStale();
}

void Body::SetKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  // Clears the velocities and the queued pushes, so the body starts from rest in its new mode.
  Sleep();
  Wake();
}

void Body::SetDensity(float density) {
  // Brings volume_ up to date first. A volume of 2 at density 3 gives a mass of 6; without any
  // volume the mass stays as it was.
  Weigh();
  if (volume_ > 0) mass = density * volume_;
}

void Body::SetVelocity(Vec3 velocity) {
  if (kinematic_ || !IsFinite(velocity)) return;
  velocity_ = velocity;
  if (velocity != Vec3(0)) Wake();
}

void Body::AddForce(Vec3 force, Push push) { Queue(force_, force, push); }
void Body::AddTorque(Vec3 torque, Push push) { Queue(torque_, torque, push); }
void Body::AddRelativeTorque(Vec3 torque, Push push) { AddTorque(Rotation() * torque, push); }

void Body::Queue(Pending& pending, Vec3 amount, Push push) {
  if (kinematic_ || amount == Vec3(0) || !IsFinite(amount)) return;
  // Forces and accelerations act for one step, the other pushes at once. What depends on mass is
  // queued apart and divided in Accelerate(), so the mass at that time counts: an impulse of 6 on
  // a mass of 2 adds 3 to the velocity.
  if (push == Push::kForce || push == Push::kAcceleration) amount *= kPhysicsStepSeconds;
  (push == Push::kForce || push == Push::kImpulse ? pending.by_mass : pending.direct) += amount;
  Wake();
}

Vec3 Body::Position() const {
  // The object may show a blend of two steps. As long as nothing else has moved it, the simulated
  // position is the true one.
  const Vec3 position = object().Position();
  return position == shown_.position ? now_.position : position;
}

Quat Body::Rotation() const {
  const Quat rotation = object().Rotation();
  return rotation == shown_.rotation ? now_.rotation : rotation;
}

void Body::MovePosition(Vec3 position) {
  if (!IsFinite(position)) return;
  // Adopts any outside move first, so that the shift is measured from the right place.
  FollowObject();
  const Vec3 shift = position - now_.position;
  now_.position = position;
  // Shifting both placings keeps the blend from sweeping across the jump. With before_ at 0, now_
  // at 1 and 0.5 shown, a move to 11 gives 10, 11 and 10.5.
  before_.position += shift;
  object().SetPosition(smooth ? shown_.position + shift : position);
  // Read back, because the object may return a slightly rounded position and later comparisons are
  // exact.
  shown_.position = object().Position();
  Wake();
}

Vec3 Body::LocalCenterOfMass() {
  Weigh();
  return center_;
}

void Body::SetLocalCenterOfMass(Vec3 center) {
  fixed_center_ = center;
  // The moments depend on the centre, so they have to be worked out again.
  weighed_ = false;
}

Vec3 Body::WorldCenterOfMass() { return Position() + Rotation() * LocalCenterOfMass(); }

void Body::Sleep() {
  asleep_ = true;
  velocity_ = spin_ = Vec3(0);
  force_ = torque_ = {};
  // Ends any blending, so the body is shown exactly where it rests.
  before_ = now_;
}

void Body::Wake() {
  asleep_ = false;
  still_seconds_ = 0;
}

void Body::Weigh() {
  Service<Simulation>().Refresh();
  if (weighed_) return;
  weighed_ = true;

  const Quat to_local = glm::conjugate(object().Rotation());
  auto local_center = [&](const Solid& solid) { return to_local * (solid.Center() - object().Position()); };
  std::vector<const Solid*> solids;
  Vec3 moment(0);
  volume_ = 0;
  for (const Collider* collider : colliders_) {
    if (collider->trigger) continue;
    const Solid& solid = *solids.emplace_back(collider->solid_.get());
    volume_ += solid.GetShape().Volume();
    moment += solid.GetShape().Volume() * local_center(solid);
  }
  // The mean of the centres, weighted by volume: volumes of 1 and 3 at x = 0 and x = 4 balance at
  // x = 3.
  center_ = fixed_center_.value_or(solids.empty() ? Vec3(0) : moment / volume_);
  // Without solids the moments are 1, so that dividing by them still works.
  unit_inertia_ = Vec3(solids.empty() ? 1 : 0);
  for (const Solid* solid : solids) {
    const Shape& shape = solid->GetShape();
    // Each solid counts by its share of the volume. The sum is for a unit mass, so a new mass
    // needs no new weighing.
    unit_inertia_ += shape.Volume() / volume_ *
                     InertiaIn(shape, to_local * solid->Rotation(), local_center(*solid) - center_);
  }
}

void Body::FollowObject() {
  const Placing actual{object().Position(), object().Rotation()};
  if (actual.position != shown_.position) {
    // Both placings jump, so nothing is blended across the move. Position and rotation are handled
    // apart, and the one left alone keeps its simulated value.
    now_.position = before_.position = actual.position;
    Wake();
  }
  if (actual.rotation != shown_.rotation) {
    now_.rotation = before_.rotation = actual.rotation;
    Wake();
  }
  shown_ = actual;
}

Motion Body::Accelerate(Vec3 gravity, float seconds) {
  Weigh();
  Motion motion{.center = now_.position + now_.rotation * center_,
                .rotation = now_.rotation,
                .mass = std::max(mass, kLeastMass),
                .may_move = Freedom(lock_position),
                .may_turn = Freedom(lock_rotation)};
  motion.inertia = unit_inertia_ * motion.mass;

  Vec3 velocity = velocity_ + force_.direct + force_.by_mass / motion.mass;
  if (use_gravity) velocity += gravity * seconds;
  // Dividing slows the body without ever reversing it: a damping of 50 over 0.02 seconds halves
  // the velocity.
  motion.velocity = velocity * motion.may_move / (1 + linear_damping * seconds);

  // The moments belong to the body's own axes, so the torque is turned into them, divided, and
  // turned back.
  const Vec3 local_momentum = glm::conjugate(now_.rotation) * torque_.by_mass;
  const Vec3 spin = spin_ + torque_.direct + now_.rotation * (local_momentum / motion.inertia);
  motion.spin = spin * motion.may_turn / (1 + angular_damping * seconds);
  if (const float rate = glm::length(motion.spin); rate > max_spin) motion.spin *= max_spin / rate;

  // Each push counts for one step.
  force_ = torque_ = {};
  return motion;
}

void Body::Advance(const Motion& motion, float travel_seconds, float seconds) {
  velocity_ = motion.velocity;
  spin_ = motion.spin;
  before_ = now_;
  now_.rotation = Turned(motion.rotation, spin_ * seconds);
  // The body turns about its centre of mass, so its origin is worked back from the moved centre
  // with the new rotation.
  const Vec3 position = motion.center + velocity_ * travel_seconds - now_.rotation * center_;
  // Locked axes are copied, so that neither rounding nor a turn about the centre of mass shifts them.
  now_.position = glm::mix(before_.position, position, glm::bvec3(motion.may_move));
  Show(1);

  const bool still = glm::length(velocity_) < kStillSpeed && glm::length(spin_) < kStillSpin;
  // Slow drifting is not rest when nothing is there to stop it.
  const bool drifting = !use_gravity && linear_damping == 0 && (velocity_ != Vec3(0) || spin_ != Vec3(0));
  // A single step that is too fast starts the count again.
  still_seconds_ = still && !drifting ? still_seconds_ + seconds : 0;
  if (still_seconds_ > kSecondsToSleep) Sleep();
}

void Body::Show(float blend) {
  const bool between = blend < 1;
  const Vec3 position = between ? Lerp(before_.position, now_.position, blend) : now_.position;
  const Quat rotation = between && before_.rotation != now_.rotation
                            ? Lerp(before_.rotation, now_.rotation, blend)
                            : now_.rotation;
  if (position != shown_.position) object().SetPosition(position);
  if (rotation != shown_.rotation) object().SetRotation(rotation);
  // Read back for the exact comparisons in FollowObject(), which would otherwise take rounding for
  // an outside move.
  shown_ = {object().Position(), object().Rotation()};
}

}  // namespace platform
