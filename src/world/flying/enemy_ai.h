#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/clip.h"
#include "world/flying/wanderer.h"
#include "world/health_bar.h"

namespace world {

// An opponent of the flying player: it rests, wanders, chases, bites and falls. Its animator is given the
// bool "Move", the int "MoveType" and the triggers "Attack" and "Dead".
class EnemyAI : public Wanderer {
 public:
  enum class ActionState { Idle, Target, Patrol, Attack, Dead };

  ActionState CurrentState = ActionState::Idle;
  bool IsSpawned = false;
  bool CanAttack = true;
  float attackFrequency = 5;  // the least seconds between two bites
  float Health = 100;
  float MaxHealth = 100;
  int LevelExperience = 10;
  int Coins = 5;
  platform::Clip DeadClip;
  // Unset, these are found on its object or below it.
  platform::Handle<platform::Animator> EnemyAni;
  platform::Handle<GetFollowBlood> FollowBlood;

  void AddDamage(float Damage);
  void Attack();

  void EnterIdle();
  void EnterPatrol();
  void EnterTarget();
  void EnterAttack();
  void EnterDead();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void IdleUpdate();
  void TargetUpdate();
  void PatrolUpdate();
  void AttackUpdate();
  void DeadUpdate();
  void SetOff(ActionState state);
  // Endless when there is no player.
  float PlayerDistance() const;
  bool NoticesPlayer() const;

  platform::Handle<platform::Object> PlayerTrans_;
  float lastAttackTime_ = 0;
  float DeadTime_ = 0;
  bool IsRemove_ = false;
};

}  // namespace world
