/*
 * Moves an enemy back and forth while the rocket is near, and lets a subclass act on the rocket
 * before each move. The distance is measured only once every checkTime, so playerClose can be that
 * much out of date.
 */
#include "minigames/arcade/rocket/enemies.h"

#include "platform/physics/body.h"

namespace minigames::rocket {

using namespace platform;

void BasicEnemy::OnFrame() {
  ctimer -= Time::Delta();
  if (ctimer < 0) {
    playerClose = player && glm::distance(player->Position(), object().Position()) <= startDistance;
    ctimer = checkTime;
  }
  if (!playerClose) return;
  AffectPlayer();
  // When the forward leg ends, Travel has already changed currentState, so the next test holds too
  // and a backward step follows in the same frame. As timer starts at 0, this happens in the first
  // active frame.
  if (currentState == Leg::kForward) Travel(1, Leg::kBackward);
  if (currentState == Leg::kBackward) Travel(-1, Leg::kForward);
}

void BasicEnemy::Travel(float sign, Leg next) {
  timer -= Time::Delta();
  object().MoveLocally(sign * direction * velocity * Time::Delta());
  if (timer > 0) return;
  currentState = next;
  timer = moveTime;
}

void GravityEnemy::AffectPlayer() {
  if (!player) return;
  const Vec3 towards_us = object().Position() - player->Position();
  if (glm::length(towards_us) > attractRange) return;
  // Normalizing makes the force equally strong at any distance within attractRange.
  player->Get<Body>()->AddForce(Normalized(towards_us) * attractForce * Time::Delta() * forceDirection);
}

}  // namespace minigames::rocket
