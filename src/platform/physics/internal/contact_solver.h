#pragma once

#include <memory>
#include <span>

#include "platform/physics/internal/solid.h"

namespace platform {

// A moving body as the solver sees it.
struct Motion {
  Vec3 center;  // of mass, in the world
  Quat rotation;
  Vec3 velocity;
  Vec3 spin;  // radians a second about the world axes
  float mass = 1;
  Vec3 inertia{1};   // about its own axes
  Vec3 may_move{1};  // 0 for a world axis that is locked
  Vec3 may_turn{1};
};

// Two bodies pressing on each other. A null side does not give way.
struct Press {
  Motion* first = nullptr;
  Motion* second = nullptr;
  std::span<const TouchPoint> points;
  float friction = 0;
  float bounce = 0;
  float max_escape_speed = 0;  // how fast an overlap may be undone
};

// Changes velocities so that nothing moves into anything else, and eases overlapping bodies apart without
// giving them speed.
class ContactSolver {
 public:
  ContactSolver();
  ~ContactSolver();

  void Solve(std::span<const Press> presses, float seconds);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
