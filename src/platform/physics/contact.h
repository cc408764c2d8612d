#pragma once

#include "platform/math/math.h"

namespace platform {

class Collider;
class Object;

// Two solid colliders touching, as one of them sees it. Good for the length of the call.
struct Contact {
  Collider& own;
  Collider& other;
  Vec3 point;              // the deepest place where they meet
  Vec3 normal;             // of unit length, from the other toward our own
  Vec3 relative_velocity;  // the other's less our own; in a begin call, as it was before the impact

  // The object that carries the other collider, which may be a bone or a part.
  Object& OtherObject() const;
  // The object that carries the other's body, or OtherObject() when it has none.
  Object& OtherOwner() const;
};

// Derive a component from this to hear of the colliders on its object and, beside a Body, of all the body's
// colliders. The calls come after each physics step, once for each pair of colliders, also to components
// that are disabled. They may add, remove and move anything.
class ContactListener {
 public:
  // Contacts need a body that is not kinematic on at least one side.
  virtual void OnContactBegin(const Contact&) {}
  // In every later step, unless both sides are at rest.
  virtual void OnContactStay(const Contact&) {}
  // Also when the other was switched off, but not when it was destroyed.
  virtual void OnContactEnd(const Contact&) {}

  // Both sides hear these. One is a trigger, and at least one has a Body (kinematic will do) or is a
  // Character.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerLeave(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace platform
