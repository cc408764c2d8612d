/*
 * Gathers the colliders in a sphere around the biter and passes damage to the enemy or player that
 * owns each one with the opposing tag.
 */
#include "world/flying/give_attack.h"

#include "world/flying/enemy_ai.h"
#include "world/flying/player_move_controller.h"

namespace world {

using namespace platform;

void GiveAttack::AttackCall() {
  const LayerMask layers = IsPlayer ? LayerMask::All() : LayerMask::Of(kPlayerLayer);
  for (Collider* collider : OverlapSphere(object().Position() + Offset, AttackRadius, {.layers = layers})) {
    const Object& victim = collider->object();
    if (victim.Tag() != (IsPlayer ? kEnemyTag : kPlayerTag)) continue;
    if (IsPlayer) {
      EnemyAI* enemy = victim.GetInParents<EnemyAI>();
      // This also stops the remaining colliders of an enemy that died earlier in this loop from
      // killing it twice.
      if (!enemy || enemy->Health <= 0) continue;
      AttackDamage = Player::Instance->PlayerAttack();
      enemy->AddDamage(AttackDamage);
    } else {
      PlayerMoveController* player = victim.GetInParents<PlayerMoveController>();
      if (!player || !player->CanBeHurt()) continue;
      player->BeAttack(static_cast<int>(AttackDamage));
    }
    struck.Raise(collider->WorldBounds().Center());
  }
}

}  // namespace world
