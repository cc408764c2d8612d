/*
 * Adds up the damage to a person and, once health is gone, knocks the person out and has the
 * object destroyed after a delay. Damage lets this happen once, by way of `playerDead`.
 */
#include "minigames/arcade/city/human.h"

#include "minigames/arcade/city/debris.h"
#include "minigames/arcade/city/extensions.h"
#include "platform/animation/animator.h"

namespace minigames::DestroySpace {

using namespace platform;

bool Human::Damage(const ProjectileData& aProjectileData) {
  health -= aProjectileData.damage;
  if (health > 0 || playerDead) return false;
  Kill(aProjectileData);
  return true;
}

void Human::Kill(const ProjectileData& aProjectileData) {
  playerDead = true;
  Remove();
  // Strength 5 at full life gives 5 and throws the body; strength 2 at 0.4 gives 0.8 and does not.
  if (aProjectileData.strength * aProjectileData.lifePercentage >= 1) {
    if (Animator* animator = object().Get<Animator>()) animator->Remove();
    Body& body = *object().Get<Body>();
    // Clears the rotation locks so that the torque of ImpactForce can tumble the body.
    body.lock_rotation = {};
    body.linear_damping = kDebrisDrag;
    body.angular_damping = kDebrisAngularDrag;
    ObjectExtensions::ImpactForce(body, aProjectileData.direction, aProjectileData.strength);
  }
  object().Destroy(kSecondsDown);
  knocked_out.Raise();
}

}  // namespace minigames::DestroySpace
