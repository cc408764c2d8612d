#pragma once

#include "platform/core.h"

namespace world {

// Deals the bites of the flying player, or of one of its enemies, to whatever is in a sphere.
class GiveAttack : public platform::Component {
 public:
  bool IsPlayer = false;
  float AttackRadius = 0;
  float AttackDamage = 5;  // the player's follows its level
  platform::Vec3 Offset;   // of the sphere, along the world's axes

  // Raised with the place of each collider that a bite reaches.
  platform::Event<platform::Vec3> struck;

  // For the bite animation's event. A victim is hurt once for each of its colliders.
  void AttackCall();
};

}  // namespace world
