#pragma once

#include "platform/animation/animator.h"
#include "platform/core.h"
#include "platform/physics/character.h"
#include "platform/physics/physics.h"
#include "world/player.h"

namespace world {

// The winged avatar of the flying scene. It skims the ground, where nothing can hurt it, and must land to
// bite or howl. It grows thirsty all the while.
class PlayerMoveController : public platform::Component, public SelfKeptAvatar {
 public:
  // The on-screen buttons that it reads.
  static constexpr int kBiteButton = 1;
  static constexpr int kHowlButton = 4;

  bool IsFlying = true;
  bool IsDead = false;
  float PlayerMoveSpeed = 30;
  float m_MovingTurnSpeed = 60;  // degrees a second for each radian of the stick, at full forward
  float m_StationaryTurnSpeed = 40;
  float RotateX = 8.6f;  // the main camera's pitch in flight
  float LandRotateX = 8.6f;
  int Health = 100;
  int MaxHealth = 100;
  float WaterValue = 100;
  float AttackRadius = 6;  // within which a bite turns it to an enemy
  platform::Vec3 RadiusOffset;
  // Unset, these are found on its object or, the animator, below it.
  platform::Handle<platform::Character> playerChara;
  platform::Handle<platform::Animator> playerAnimator;

  bool CanBeHurt() const { return !IsDead && !IsFlying; }

  void Attack();
  void Howling();
  void BeAttack(int Damage);
  // Lands, or takes off.
  void FlyLand();
  void RevivalPlayer();
  // Fills its water and starts the thirst.
  void InitData();

  float CurrentHealth() const override { return static_cast<float>(Health); }
  float FullHealth() const override { return static_cast<float>(MaxHealth); }
  void RestoreHealth() override { Health = MaxHealth; }
  void AddWater(int amount) override;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Steer(platform::Vec2 stick);
  void WaterValueDown();
  void Die();
  void ShowHealth() const;
  void ShowWater() const;
};

}  // namespace world
