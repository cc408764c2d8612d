// Hunger, thirst, tiredness, health and death.

#include "app/services/player_prefs_key.h"
#include "world/creature/helpers.h"
#include "world/health_bar.h"
#include "world/player.h"

namespace world {

using namespace platform;

namespace {

constexpr int kLastLoop = 50;
// Changes in one drift.
constexpr float kEffort = 0.01f;
constexpr float kDistress = 1;  // drowning, or stranded
constexpr float kRefreshment = 1;
constexpr float kHealing = 0.1f;

void Drift(Creature& c) {
  auto thirst = [&](float loss) { Shift(c.Water, c.manager->HaveWater ? -loss : 0); };
  auto tire = [&](float loss) { Shift(c.Stamina, -loss); };
  auto hurt = [&](float loss) { Shift(c.Health, -loss, c.MaxHealth); };

  if (IsMoving(c) && (c.manager->HaveFood || !c.Herbivorous)) Shift(c.Food, -kEffort);
  if (!c.CanSwim) {
    if (IsMoving(c)) {
      tire(kEffort);
      thirst(kEffort);
    }
    if (c.IsInWater) {
      tire(kDistress);
      hurt(kDistress);
    }
  } else if (c.IsInWater || c.IsOnWater) {
    Shift(c.Stamina, kRefreshment);
    Shift(c.Water, kRefreshment);
  } else {
    tire(c.CanWalk ? kEffort : kDistress);
    thirst(c.CanWalk ? kEffort : kDistress);
    if (!c.CanWalk) hurt(kDistress);
  }

  // Healing must not lift a creature that has just lost its last point.
  if (c.Health == 0) return;
  if (c.Food != 0 && c.Stamina != 0 && c.Water != 0) {
    Shift(c.Health, kHealing, c.MaxHealth);
  } else if (!c.IsPlayer) {
    hurt(kHealing);
  }
}

void RewardPlayer(Creature& c) {
  if (Player::Instance) Player::Instance->AddLevelExp(c.LevelExperience);
  app::PlayerPrefsKey::AddGameCoins(c.Coins);
  Events().pop_up.Raise({"Kill", "KillNumber", fmt::format("LevelExp:{}", c.LevelExperience)});
  Events().quest_message.Raise(c.object(), kKilledMessage);
  CountEncounter(c);
}

void Die(Creature& c) {
  if (c.IsPlayer) return Events().game_over.Raise();
  c.manager->deadList.Add(c);
  if (c.IsPlayerAttack) RewardPlayer(c);
  Events().marker_off.Raise(c.object());
  if (c.FollowBlood) c.FollowBlood->Hide();
}

// A body counts behaviorCount down from 0 for as long as it is to lie.
void Lie(Creature& c) {
  c.Water = c.Food = c.Stamina = 0;
  c.behavior = Behavior::kDead;
  if (c.manager->TimeAfterDead == 0) return;
  if (c.behaviorCount > 0) {
    c.behaviorCount = 0;
  } else if (c.behaviorCount <= static_cast<float>(-c.manager->TimeAfterDead)) {
    c.RemovePlayer();
  } else {
    --c.behaviorCount;
  }
}

}  // namespace

void Creature::UpdateHelath() {
  if (Health <= 0) {
    if (std::exchange(IsFirstDead, false)) Die(*this);
    Lie(*this);
  } else if (loop < kLastLoop) {
    ++loop;
  } else {
    Drift(*this);
    loop = 0;
  }
}

void Creature::SetBlood() {
  if (IsPlayer) {
    Events().data_changed.Raise("Health", Health, MaxHealth);
    if (Player::Instance) Player::Instance->Health = Health;
    return;
  }
  const bool scratch = Health != MaxHealth && std::abs(MaxHealth - Health) <= 1;
  if (scratch || !FollowBlood) return;
  Health = std::clamp(Health, 0.0f, MaxHealth);
  FollowBlood->SetBloodProgress(Health / MaxHealth);
}

void Creature::RevivalPlayer() {
  behavior = Behavior::kPlayer;
  Water = Food = Stamina = kFullMeter;
  Health = MaxHealth;
  IsFirstDead = true;
  IsDead = false;
  SetIdle(*this, 0);  // or a held button could leave the dead pose in place
  anm->SetTrigger(param::kRevival);
  // It may have lain long enough to be taken off the list.
  manager->creaturesList.Add(*this);
}

}  // namespace world
