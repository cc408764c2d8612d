/*
 * Carries the user's level and experience through a walk and reports changes by raising
 * data_changed. OnStart loads both, AddLevelExp trades experience for levels, and AddLevel stores
 * each new level. Health and water belong to the avatar, which is either PlayerCreature or,
 * failing that, what PlayerMove finds.
 */
#include "world/player.h"

#include "app/services/analytics_manager.h"
#include "app/services/player_prefs_key.h"
#include "world/creature.h"
#include "world/walk_events.h"

namespace world {

using namespace platform;
using app::PlayerPrefsKey;

int Player::PlayerLevelExp(int level) {
  // Level 1 costs 5 and level 7 costs 600; from level 8 the price is 100 times the level, so 800.
  // A level below 1 is priced as 1.
  constexpr int kEarlyLevels[] = {5, 20, 40, 100, 200, 400, 600};
  return level <= std::ssize(kEarlyLevels) ? kEarlyLevels[std::max(level, 1) - 1] : 100 * level;
}

float Player::PlayerLevelDamage(int level) { return static_cast<float>(level == MaxLevel ? 50 : 9 + level); }

void Player::OnCreate() {
  Instance = this;
  player = object();
  PlayerCreature = object().Get<Creature>();
}

void Player::OnStart() {
  // Pulled into range first, since the attack power and the prices shown are worked out from it.
  CurrentLevel = std::clamp(PlayerPrefsKey::PlayerLevel(), 1, MaxLevel);
  CurrentExp = static_cast<float>(PlayerPrefsKey::PlayerCurrentExp());
  if (PlayerCreature) PlayerCreature->DamageMultiplier = PlayerAttack();
  ShowLevel();
  ShowHealth();
}

void Player::AddLevelExp(float value) {
  if (CurrentLevel == MaxLevel) return;
  CurrentExp += value;
  // A gain of 30 at level 1 with nothing gathered pays 5, then 20, and stops at level 3 with 5
  // left, short of 40.
  while (CurrentLevel < MaxLevel && CurrentExp >= static_cast<float>(PlayerLevelExp(CurrentLevel))) {
    // The price has to be taken before AddLevel, which changes the level it is looked up by.
    CurrentExp -= static_cast<float>(PlayerLevelExp(CurrentLevel));
    AddLevel();
  }
  // Storage drops the fraction; CurrentExp keeps it for the rest of the walk.
  PlayerPrefsKey::SetPlayerCurrentExp(static_cast<int>(CurrentExp));
  ShowLevel();
}

void Player::AddLevel() {
  CurrentLevel = std::clamp(CurrentLevel + 1, 1, MaxLevel);
  PlayerPrefsKey::SetPlayerLevel(CurrentLevel);
  if (PlayerCreature) {
    PlayerCreature->Health = PlayerCreature->MaxHealth;
  } else if (PlayerMove()) {
    PlayerMove()->RestoreHealth();
  }
  ShowHealth();
  Service<WalkEvents>().pop_up.Raise({"LevelUp", "Level Up", "Increase Attack Power", "LevelUp"});
  if (const auto& analytics = app::AnalyticsManager::Instance) {
    const std::string level = fmt::format("Level_{}", CurrentLevel);
    analytics->TrackEventProgression(ProgressionStatus::kComplete, "Player", level, "LevelProgress", 0);
  }
}

void Player::AddBlood(float usage) {
  if (PlayerCreature)
    PlayerCreature->Health = std::min(PlayerCreature->Health + usage, PlayerCreature->MaxHealth);
}

void Player::AddWater() {
  if (PlayerCreature) {
    PlayerCreature->Water = std::min(PlayerCreature->Water + PlayerPrefsKey::AddWater, kFullMeter);
    Service<WalkEvents>().data_changed.Raise("Water", PlayerCreature->Water, kFullMeter);
  } else if (PlayerMove()) {
    PlayerMove()->AddWater(PlayerPrefsKey::AddWater);
  }
}

void Player::ShowLevel() const {
  const auto& data_changed = Service<WalkEvents>().data_changed;
  data_changed.Raise("Level", static_cast<float>(CurrentLevel), MaxLevel);
  data_changed.Raise("LevelExp", CurrentExp, static_cast<float>(PlayerLevelExp(CurrentLevel)));
}

void Player::ShowHealth() {
  // With no avatar of either kind, Health keeps its old value and nothing is raised.
  if (!PlayerCreature && !PlayerMove()) return;
  Health = PlayerCreature ? PlayerCreature->Health : PlayerMove()->CurrentHealth();
  const float full = PlayerCreature ? PlayerCreature->MaxHealth : PlayerMove()->FullHealth();
  Service<WalkEvents>().data_changed.Raise("Health", Health, full);
}

}  // namespace world
