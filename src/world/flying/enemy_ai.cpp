/*
 * Runs an enemy as a state machine: each frame OnFrame calls the update for CurrentState, and the
 * living states move on through the Enter methods, which set state and animation together. Idle
 * and Patrol alternate until the player is noticed; Target chases and gives way to Attack at
 * biting distance. Damage arrives through AddDamage, which can bring on Dead from any state, and
 * no update leads out of it.
 */
#include "world/flying/enemy_ai.h"

#include "app/services/player_prefs_key.h"
#include "world/player.h"
#include "world/scene_sound.h"
#include "world/walk_events.h"

namespace world {

using namespace platform;

namespace {

// Distances from the player.
constexpr float kNotice = 50;
// Wider than kNotice so that the chase does not flicker at the edge: a player at 60 is still
// chased but would not be noticed.
constexpr float kGiveUp = 80;
constexpr float kStartBiting = 12;
// The same kind of gap: at 13 a biting enemy stays, while a chasing one must still come closer.
constexpr float kStopBiting = 15;

constexpr float kMovingTurnRate = 10;
constexpr float kBitingTurnRate = 2;
constexpr float kLyingSeconds = 6;

}  // namespace

void EnemyAI::OnCreate() {
  if (!EnemyAni) EnemyAni = object().GetInChildren<Animator>();
  if (!FollowBlood) FollowBlood = object().GetInChildren<GetFollowBlood>();
}

void EnemyAI::OnEnable() {
  IsRemove_ = false;
  Health = MaxHealth;
  if (!FollowBlood) return;
  FollowBlood->SetBloodProgress(1);
  FollowBlood->Show();
}

void EnemyAI::OnStart() { PlayerTrans_ = Player::player; }

void EnemyAI::OnFrame() {
  switch (CurrentState) {
    case ActionState::Idle:
      return IdleUpdate();
    case ActionState::Target:
      return TargetUpdate();
    case ActionState::Patrol:
      return PatrolUpdate();
    case ActionState::Attack:
      return AttackUpdate();
    case ActionState::Dead:
      return DeadUpdate();
  }
}

float EnemyAI::PlayerDistance() const {
  // Infinity fails the test for noticing and passes those for giving up, so the updates reach
  // PlayerTrans_ only when there is a player.
  return PlayerTrans_ ? DistanceTo(PlayerTrans_->Position()) : std::numeric_limits<float>::infinity();
}

bool EnemyAI::NoticesPlayer() const { return CanAttack && PlayerDistance() < kNotice; }

void EnemyAI::IdleUpdate() {
  if (HasRested()) EnterPatrol();
  // Tested after the rest, so the chase wins when both fall in one frame.
  if (NoticesPlayer()) EnterTarget();
}

void EnemyAI::TargetUpdate() {
  if (PlayerDistance() > kGiveUp) return EnterIdle();
  TargetPos = PlayerTrans_->Position();
  if (SteeringIsDue()) {
    if (DistanceTo(TargetPos) < kStartBiting) EnterAttack();
    TurnToTarget(kMovingTurnRate);
  }
  Advance();
}

void EnemyAI::PatrolUpdate() {
  if (NoticesPlayer()) return EnterTarget();
  if (!Walk(kMovingTurnRate)) EnterIdle();
}

void EnemyAI::AttackUpdate() {
  if (PlayerDistance() > kStopBiting) return EnterTarget();
  if (Time::Now() - lastAttackTime_ >= attackFrequency) Attack();
  // The player's place at the enemy's own height, so that it turns without tilting.
  TargetPos = Flat(PlayerTrans_->Position()) + kUp * object().Position().y;
  TurnToTarget(kBitingTurnRate);
}

void EnemyAI::DeadUpdate() {
  if (IsRemove_ || Time::Now() - DeadTime_ < kLyingSeconds) return;
  // A spawned enemy is not destroyed below and keeps being updated, so this flag is what limits
  // the report to one.
  IsRemove_ = true;
  if (FollowBlood) IsSpawned ? FollowBlood->Hide() : FollowBlood->Dead();
  Service<WalkEvents>().despawned.Raise(object(), IsSpawned);
  if (!IsSpawned) object().Destroy();
}

void EnemyAI::EnterIdle() {
  CurrentState = ActionState::Idle;
  EnemyAni->SetBool("Move", false);
  IdleTime = 0;
}

void EnemyAI::SetOff(ActionState state) {
  CurrentState = state;
  EnemyAni->SetInt("MoveType", Rng().Range(0, 2));
  EnemyAni->SetBool("Move", true);
}

void EnemyAI::EnterPatrol() {
  SetOff(ActionState::Patrol);
  PickDestination();
}

void EnemyAI::EnterTarget() {
  SetOff(ActionState::Target);
  // AttackUpdate also comes here when the player is gone; the next TargetUpdate then falls back to
  // Idle.
  if (PlayerTrans_) TargetPos = PlayerTrans_->Position();
}

void EnemyAI::EnterAttack() {
  CurrentState = ActionState::Attack;
  EnemyAni->SetBool("Move", false);
  Attack();
}

// Every call pays out experience and coins and sends the quest message, so it must run once for
// each death.
void EnemyAI::EnterDead() {
  CurrentState = ActionState::Dead;
  DeadTime_ = Time::Now();
  if (FollowBlood) FollowBlood->Hide();
  EnemyAni->SetTrigger("Dead");
  if (Player::Instance) Player::Instance->AddLevelExp(static_cast<float>(LevelExperience));
  app::PlayerPrefsKey::AddGameCoins(Coins);
  Service<WalkEvents>().quest_message.Raise(object(), kKilledMessage);
  Service<WalkEvents>().marker_off.Raise(object());
  PlaySceneSound(DeadClip);
}

void EnemyAI::Attack() {
  lastAttackTime_ = Time::Now();
  EnemyAni->SetTrigger("Attack");
}

void EnemyAI::AddDamage(float Damage) {
  // The floor makes the exact test for 0 work: 3 health less 5 damage gives 0, not -2. Callers
  // must leave out an enemy already at 0, as GiveAttack does.
  Health = std::max(Health - Damage, 0.0f);
  if (Health == 0) EnterDead();
  if (!FollowBlood) return;
  // Only a survivor's bar is shown, since EnterDead has just hidden it.
  if (Health > 0) FollowBlood->Show();
  FollowBlood->SetBloodProgress(Health / MaxHealth);
}

}  // namespace world
