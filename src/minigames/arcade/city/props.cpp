/*
 * Handles hits on street furniture. Both kinds pass a hit through Accept, which applies the wait
 * and plays the sound; after that a plain prop may break and pay, while a hydrant just pays.
 */
#include "minigames/arcade/city/props.h"

#include "minigames/arcade/city/audio_manager.h"
#include "minigames/arcade/city/loader.h"
#include "minigames/arcade/city/mission_manager.h"
#include "platform/physics/body.h"

namespace minigames::DestroySpace {

using namespace platform;

bool Props::Accept(const ProjectileData& hit) {
  if (!cool_down_.Accept(hit)) return false;
  PlayOnce(CollisionSound);
  return true;
}

void Props::Damage(const ProjectileData& aProjectileData) {
  // Accept comes first, so a hit that is too soon leaves the flag set. Clearing the flag limits
  // the break to one.
  if (!Accept(aProjectileData) || !std::exchange(IsDetachChild, false)) return;
  DetachChild();
  // The object stays for another second, so its collider and physics are switched off meanwhile.
  object().Get<Collider>()->SetEnabled(false);
  object().Get<Body>()->SetKinematic(true);
  object().Destroy(1);
}

void Props::DetachChild() {
  BreakIntoDebris(object(), {.strength = DefaultStrength, .drag = DefaultDrag});
  Service<MissionManager>().AddCoin(Type, Score);
  broke.Raise();
}

void FireHydrant::Damage(const ProjectileData& aProjectileData) {
  if (Accept(aProjectileData)) Service<MissionManager>().AddCoin(Type, Score);
}

void FireHydrant::SpoutIfMoved() {
  constexpr float kJetHeight = -0.04f;
  if (IsSpawn || glm::distance(object().Position(), StartPos) < 1) return;
  // The jet rises where the hydrant first stood, at a fixed height.
  StartPos.y = kJetHeight;
  Loader::LoadEffect("Water", StartPos, false);
  IsSpawn = true;
}

}  // namespace minigames::DestroySpace
