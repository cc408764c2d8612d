#pragma once

#include <optional>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace platform {

class Collider;
struct Motion;

// How AddForce and AddTorque read their vector.
enum class Push {
  kForce,           // acts for the length of one step; heavy bodies yield less
  kAcceleration,    // the same, whatever the mass
  kImpulse,         // acts at once; heavy bodies yield less
  kVelocityChange,  // the same, whatever the mass
};

// A choice among the three world axes.
struct Axes {
  bool x = false;
  bool y = false;
  bool z = false;

  static constexpr Axes All() { return {true, true, true}; }
  bool operator==(const Axes&) const = default;
};

// Lets physics move its object. The body's shape is every solid collider on the object and below it (down to
// the next Body), and they may be animated. Setting the object's pose moves the body there at once.
//
//   crate.Add<BoxCollider>();
//   crate.Add<Body>().AddForce({0, 5, 0}, Push::kImpulse);
class Body : public Component {
 public:
  float mass = 1;
  // Each step multiplies the velocity by 1 / (1 + damping × step).
  float linear_damping = 0;
  float angular_damping = 0.05f;
  bool use_gravity = true;
  Axes lock_position;
  Axes lock_rotation;
  // The greatest speed at which it is eased out of something that it overlaps.
  float max_escape_speed = 10;
  float max_spin = 10;  // radians a second
  // Steps and frames do not keep time, so a fast body judders. With this the object is shown between its
  // last two steps, up to one step behind Position().
  bool smooth = false;

  // A kinematic body stays where game code puts it, and nothing pushes it. Either switch stops the body.
  bool Kinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);

  // Sets the mass from the volume of the colliders that it has now.
  void SetDensity(float density);

  Vec3 Velocity() const { return velocity_; }
  // Keeps the forces that wait for the next step.
  void SetVelocity(Vec3 velocity);
  // Radians a second about the world axes.
  Vec3 Spin() const { return spin_; }

  // Pushes add up until the next step and act in that step alone. They wake the body.
  void AddForce(Vec3 force, Push push = Push::kForce);
  void AddTorque(Vec3 torque, Push push = Push::kForce);
  // The same about the body's own axes.
  void AddRelativeTorque(Vec3 torque, Push push = Push::kForce);

  // The pose that the next step starts from: the object's, but for smoothing.
  Vec3 Position() const;
  Quat Rotation() const;
  // Shifts the body without changing its velocity.
  void MovePosition(Vec3 position);

  // Along the body's own axes, in world units. Unless set, it is the centre of the colliders as they stood
  // when one of them was last added, removed or resized.
  Vec3 LocalCenterOfMass();
  void SetLocalCenterOfMass(Vec3 center);
  Vec3 WorldCenterOfMass();

  // A sleeping body costs nothing. It falls asleep by itself at rest, and wakes when pushed, moved or hit.
  bool Asleep() const { return asleep_; }
  void Sleep();
  void Wake();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;
  friend class Simulation;

  struct Placing {
    Vec3 position;
    Quat rotation;
  };
  // What is to be added in the next step, as momentum and as velocity.
  struct Pending {
    Vec3 by_mass;
    Vec3 direct;
  };

  bool Moving() const { return !kinematic_ && !asleep_; }
  void Queue(Pending& pending, Vec3 amount, Push push);
  void Weigh();
  void RebindColliders();

  // The parts of a step, in order.
  void FollowObject();
  Motion Accelerate(Vec3 gravity, float seconds);
  void Advance(const Motion& motion, float travel_seconds, float seconds);
  // Puts the object between its last two poses: 0 is the older.
  void Show(float blend);

  std::vector<Collider*> colliders_;
  bool kinematic_ = false;
  bool asleep_ = false;
  float still_seconds_ = 0;
  Vec3 velocity_;
  Vec3 spin_;
  Pending force_;
  Pending torque_;

  Placing now_;
  Placing before_;
  Placing shown_;  // what the object read after it was last written, so any difference is game code's doing

  bool weighed_ = false;
  std::optional<Vec3> fixed_center_;
  Vec3 center_;
  Vec3 unit_inertia_{1};
  float volume_ = 0;
};

}  // namespace platform
