/*
 * Lets Bullet's sequential impulse solver work on plain Motion and Press records. Solve() gives
 * each distinct Motion one rigid body, turns the touch points into manifolds, runs the solver once
 * over all of them and copies the poses and velocities back. Bodies are kept for reuse between
 * calls, while the lists that refer to them start empty each time.
 */
#include "platform/physics/internal/contact_solver.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/internal/bullet_math.h"

namespace platform {
namespace {

constexpr int kIterations = 12;
// Resting things stay this deep in each other, so that their contact does not flicker.
constexpr float kRestingOverlap = 0.005f;
// The share of an overlap that one step undoes.
constexpr float kEscapeShare = 0.5f;
// Slower impacts do not bounce, or nothing would ever lie still.
constexpr float kLeastBounceSpeed = 1;

btContactSolverInfo Settings(float seconds) {
  btContactSolverInfo settings;
  settings.m_timeStep = seconds;
  settings.m_numIterations = kIterations;
  settings.m_erp2 = kEscapeShare;
  // Split impulses undo overlaps by shifting the bodies, so the correction does not end up in
  // their velocities.
  settings.m_splitImpulse = true;
  settings.m_splitImpulsePenetrationThreshold = 0;
  settings.m_splitImpulseTurnErp = kEscapeShare;
  settings.m_restitutionVelocityThreshold = kLeastBounceSpeed;
  // This replaces Bullet's default mode, warm starting included; the manifolds are new in each
  // call and hold no earlier impulses to start from.
  settings.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS;
  return settings;
}

btManifoldPoint ToManifoldPoint(const TouchPoint& touch, const Press& press, float seconds) {
  // Bullet undoes kEscapeShare of the overlap in a step, so this depth yields just the allowed
  // speed: at 10 and a step of 0.02 it is 0.4, of which 0.2 is undone.
  const float deepest = press.max_escape_speed * seconds / kEscapeShare;
  float gap = std::clamp(touch.gap + kRestingOverlap, -deepest, 0.0f);
  // A gap may close before it holds, but a bounce would lose that much of its speed.
  if (touch.gap > 0 && press.bounce == 0) gap = touch.gap;

  btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(touch.normal), gap);
  // The world positions are set by hand, because the local ones given above are just zeros.
  point.m_positionWorldOnA = ToBullet(touch.point + touch.normal * touch.gap);
  point.m_positionWorldOnB = ToBullet(touch.point);
  point.m_combinedFriction = press.friction;
  point.m_combinedRestitution = press.bounce;
  return point;
}

}  // namespace

struct ContactSolver::Parts {
  btRigidBody* BodyFor(Motion* motion) {
    if (!motion) return &ground;
    // Presses that share a Motion must share its body, or their impulses would not add up.
    auto [entry, is_new] = body_of.try_emplace(motion);
    if (!is_new) return entry->second;

    // The bodies in use come first, so bodies.size() is the index of the next free one. A deque
    // keeps the earlier addresses valid as it grows.
    if (spare_bodies.size() == bodies.size()) spare_bodies.emplace_back(1, nullptr, nullptr);
    btRigidBody& body = spare_bodies[bodies.size()];
    // New Bullet bodies have gyroscopic forces switched on; this switches them off.
    body.setFlags(0);
    // The mass and inertia must precede the transform, which derives the world inertia from them.
    body.setMassProps(motion->mass, ToBullet(motion->inertia));
    body.setLinearFactor(ToBullet(motion->may_move));
    body.setAngularFactor(ToBullet(motion->may_turn));
    body.setCenterOfMassTransform(ToBullet(motion->center, motion->rotation));
    body.setLinearVelocity(ToBullet(motion->velocity));
    body.setAngularVelocity(ToBullet(motion->spin));
    bodies.push_back(&body);
    return entry->second = &body;
  }

  void Add(const Press& press, float seconds) {
    btRigidBody* first = BodyFor(press.first);
    btRigidBody* second = BodyFor(press.second);
    for (size_t i = 0; i < press.points.size(); ++i) {
      // A manifold holds MANIFOLD_CACHE_SIZE points, and one more would replace another. With 4,
      // six points make manifolds of 4 and 2.
      if (i % MANIFOLD_CACHE_SIZE == 0) manifolds.emplace_back(first, second, 0, kContactGap, BT_LARGE_FLOAT);
      manifolds.back().addManifoldPoint(ToManifoldPoint(press.points[i], press, seconds));
    }
  }

  btSequentialImpulseConstraintSolver solver;
  btRigidBody ground{0, nullptr, nullptr};
  std::deque<btRigidBody> spare_bodies;
  std::vector<btCollisionObject*> bodies;
  std::unordered_map<Motion*, btRigidBody*> body_of;
  std::vector<btPersistentManifold> manifolds;
};

ContactSolver::ContactSolver() : parts_(std::make_unique<Parts>()) {}
ContactSolver::~ContactSolver() = default;

void ContactSolver::Solve(std::span<const Press> presses, float seconds) {
  if (presses.empty()) return;
  parts_->bodies.clear();
  parts_->body_of.clear();
  parts_->manifolds.clear();
  for (const Press& press : presses) parts_->Add(press, seconds);

  // Addresses are taken only after the last Add(), since a growing vector moves its manifolds.
  std::vector<btPersistentManifold*> manifolds;
  for (btPersistentManifold& manifold : parts_->manifolds) manifolds.push_back(&manifold);
  parts_->solver.solveGroup(parts_->bodies.data(), static_cast<int>(parts_->bodies.size()), manifolds.data(),
                            static_cast<int>(manifolds.size()), nullptr, 0, Settings(seconds), nullptr,
                            nullptr);

  for (const auto& [motion, body] : parts_->body_of) {
    // Only the split impulse has shifted the center; travel at the new velocity is not included.
    motion->center = FromBullet(body->getCenterOfMassPosition());
    // With all turning locked, the old rotation stays exact instead of picking up rounding from
    // Bullet's matrix.
    if (motion->may_turn != Vec3(0)) motion->rotation = FromBullet(body->getOrientation());
    motion->velocity = FromBullet(body->getLinearVelocity());
    motion->spin = FromBullet(body->getAngularVelocity());
  }
}

}  // namespace platform
