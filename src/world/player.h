#pragma once

#include "platform/core.h"

namespace world {

class Creature;

// An avatar that is not a Creature and keeps its own health and water: derive its component from this.
class SelfKeptAvatar {
 public:
  virtual float CurrentHealth() const = 0;
  virtual float FullHealth() const = 0;
  virtual void RestoreHealth() = 0;
  virtual void AddWater(int amount) = 0;

 protected:
  ~SelfKeptAvatar() = default;
};

// The user's level and experience, saved from one walk to the next. It belongs on the avatar's object.
class Player : public platform::Component {
 public:
  static constexpr int MaxLevel = 50;

  static inline platform::Handle<Player> Instance;
  static inline platform::Handle<platform::Object> player;

  // The experience that leads from a level to the next, and the damage dealt at it.
  static int PlayerLevelExp(int level);
  static float PlayerLevelDamage(int level);

  float MoveSpeed = 20;  // the forward drive of the player-driven species
  float Health = 100;    // a copy of the avatar's
  int CurrentLevel = 1;
  float CurrentExp = 0;
  platform::Handle<Creature> PlayerCreature;  // empty for a SelfKeptAvatar

  float PlayerAttack() const { return PlayerLevelDamage(CurrentLevel); }
  float Speed() const { return MoveSpeed; }

  // One large gain can pass several levels. Nothing is gathered at the last.
  void AddLevelExp(float value);
  // Also restores the avatar's health.
  void AddLevel();
  void AddBlood(float usage);
  // One drink at a water point.
  void AddWater();

  void OnCreate() override;
  void OnStart() override;

 private:
  SelfKeptAvatar* PlayerMove() const { return object().Get<SelfKeptAvatar>(); }
  void ShowLevel() const;
  void ShowHealth();
};

}  // namespace world
