/*
 * Maps an object's layer to the kind of component that takes its hits, and thins out the hits of a
 * lasting contact.
 */
#include "minigames/arcade/city/projectile_data.h"

namespace minigames::DestroySpace {

using namespace platform;

Target TargetOn(int object_layer) {
  switch (object_layer) {
    case layer::kHuman:
    case layer::kEnemies:
      return Target::kHuman;
    case layer::kProps:
      return Target::kProps;
    case layer::kVehicles:
      return Target::kVehicle;
    case layer::kBuildings:
    case layer::kDestructibles:
      return Target::kDestructible;
    default:
      return Target::kNone;
  }
}

bool CoolDown::Accept(const ProjectileData& hit) {
  // With a wait of 0.5, a hit accepted at 10.0 holds back stay hits until 10.5. Refused ones do
  // not prolong the wait.
  if (hit.CollsionType == ContactKind::kStay && Time::Now() - damageTime < seconds_) return false;
  damageTime = Time::Now();
  return true;
}

}  // namespace minigames::DestroySpace
