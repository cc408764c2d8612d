/*
 * Turns the stick and buttons into the flying avatar's movement and animation, and keeps its
 * health and water. IsFlying, switched by FlyLand, decides whether biting, howling and being hurt
 * have any effect. Water drains on a named timer beside the frame loop. Running out of health or
 * water ends in Die, which stops the timers, and RevivalPlayer fills both and starts the thirst
 * again.
 */
#include "world/flying/player_move_controller.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "world/creature_types.h"
#include "world/hud/ui_walk_scene.h"
#include "world/layers.h"
#include "world/walk_events.h"

namespace world {

using namespace platform;

namespace {

constexpr char kThirstTimer[] = "WaterValueDown";
constexpr float kThirstPeriod = 0.05f;
// Twenty steps a second take 0.1, so a full 100 lasts about 1000 seconds.
constexpr float kThirstStep = 0.005f;

void PitchCamera(float degrees) {
  if (Camera* camera = Camera::Main()) camera->object().SetLocalRotation(Euler(degrees, 0, 0));
}

}  // namespace

void PlayerMoveController::OnCreate() {
  if (!playerChara) playerChara = object().Get<Character>();
  if (!playerAnimator) playerAnimator = object().GetInChildren<Animator>();
}

void PlayerMoveController::OnStart() {
  PitchCamera(RotateX);
  Health = MaxHealth;
  IsDead = false;
  InitData();
}

void PlayerMoveController::InitData() {
  WaterValue = kFullMeter;
  // Revival comes through here too, and two timers would double the thirst.
  CancelTimer(kThirstTimer);
  Every(kThirstTimer, 0, kThirstPeriod, [this] { WaterValueDown(); });
}

void PlayerMoveController::OnFrame() {
  if (IsDead) return;
  const Input& input = Service<Input>();
  if (input.ButtonHeld(kBiteButton)) Attack();
  if (input.ButtonHeld(kHowlButton)) Howling();

  const Vec2 stick = input.Stick();
  const bool at_rest = stick == Vec2(0);
  if (at_rest || playerAnimator->Current().IsTag("Attack")) {
    // The downward move holds the avatar to the ground, as nothing else here pulls it down. During
    // a bite the stick is ignored.
    playerChara->Move({0, at_rest ? -2 : -1, 0});
    playerAnimator->SetFloat("MoveSpeed", 0);
  } else {
    Steer(stick);
  }
}

void PlayerMoveController::Steer(Vec2 stick) {
  // The stride is a physics step's, though it is taken once a frame.
  playerChara->Move(Flat(object().Forward()) * (stick.y * kPhysicsStepSeconds * PlayerMoveSpeed) - kUp);
  // Pulled back, the stick is mirrored so the angle stays within a quarter turn: (0, -1) becomes
  // (0, 1) and the avatar backs away straight instead of spinning round.
  const Vec2 ahead = stick.y < 0 ? -stick : stick;
  // At stick (0.5, 0.5) the rate is 50, and the angle of 0.785 radians makes it about 39 degrees a
  // second.
  const float turn_speed = Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, stick.y);
  object().Turn(Euler(0, std::atan2(ahead.x, ahead.y) * turn_speed * Time::Delta(), 0));
  playerAnimator->SetFloat("MoveSpeed", std::abs(stick.x) + std::abs(stick.y));
}

void PlayerMoveController::Attack() {
  if (IsFlying || IsDead) return;
  playerAnimator->SetBool("Move", false);
  // The button may be held for many frames; this keeps one bite from setting the trigger again.
  if (playerAnimator->Current().IsTag("Attack")) return;
  playerAnimator->SetTrigger("Attack");
  for (const Collider* collider : OverlapSphere(object().Position() + RadiusOffset, AttackRadius)) {
    if (collider->object().Tag() != kEnemyTag) continue;
    // With several enemies in reach, the last collider found decides the facing.
    object().SetLocalRotation(LookRotation(Flat(collider->object().Position() - object().Position())));
  }
}

void PlayerMoveController::Howling() {
  if (IsFlying || IsDead) return;
  // While the howl is still blending in it is the next state, not the current one, so both are
  // tested.
  if (playerAnimator->Current().IsName("Howling") || playerAnimator->Next().IsName("Howling")) return;
  playerAnimator->SetTrigger("Howling");
}

void PlayerMoveController::BeAttack(int Damage) {
  constexpr int kUnhurt = 100;
  if (!CanBeHurt()) return;
  Health = std::max(Health - Damage, 0);
  ShowHealth();
  if (Health == 0) {
    if (UIWalkScene::Instance) UIWalkScene::Instance->PlayDeadSound();
    return Die();
  }
  const StateInfo state = playerAnimator->Current();
  // A flinch is not started over another flinch or over a bite.
  if (!state.IsTag("BeAttack") && !state.IsTag("Attack") && Health != kUnhurt)
    playerAnimator->SetTrigger("BeAttack");
}

void PlayerMoveController::FlyLand() {
  IsFlying = !IsFlying;
  playerAnimator->SetBool("LandTree", !IsFlying);
  if (IsFlying) {
    // In both shapes the last y is half the second number, 5 of 10 and 2.5 of 5; change them
    // together.
    playerChara->Resize(2, 10, {0, 5, 0});
  } else {
    playerAnimator->SetTrigger("EnterLand");
    playerChara->Resize(2.5f, 5, {0, 2.5f, 0});
  }
  PitchCamera(IsFlying ? RotateX : LandRotateX);
}

void PlayerMoveController::WaterValueDown() {
  WaterValue = std::max(WaterValue - kThirstStep, 0.0f);
  ShowWater();
  if (WaterValue == 0) Die();
}

void PlayerMoveController::AddWater(int amount) {
  WaterValue = std::min(WaterValue + static_cast<float>(amount), kFullMeter);
  ShowWater();
}

void PlayerMoveController::Die() {
  IsDead = true;
  // Without this the thirst timer would go on and call Die again at every step with the water at
  // 0.
  CancelTimers();
  playerAnimator->SetTrigger("Dead");
  Service<WalkEvents>().game_over.Raise();
}

void PlayerMoveController::RevivalPlayer() {
  IsDead = false;
  Health = MaxHealth;
  playerAnimator->SetTrigger("Revival");
  // Must come before ShowWater, which would otherwise report the old level.
  InitData();
  ShowHealth();
  ShowWater();
}

void PlayerMoveController::ShowHealth() const {
  Service<WalkEvents>().data_changed.Raise("Health", CurrentHealth(), FullHealth());
}

void PlayerMoveController::ShowWater() const {
  Service<WalkEvents>().data_changed.Raise("Water", WaterValue, kFullMeter);
}

}  // namespace world
