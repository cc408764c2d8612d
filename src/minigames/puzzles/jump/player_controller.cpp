/*
 * Drops the character in after the Start event and then turns taps into hops. Hop sets isTouched
 * and starts both the clip and Travel; the event at the clip's end calls OnAnimationEnd, which
 * looks for a plane below. On a hit, the plane's dip clears isTouched and allows the next tap; on
 * a miss, playerHasFallen makes GameJumpManager end the game.
 */
#include "minigames/puzzles/jump/player_controller.h"

#include "minigames/puzzles/jump/game_jump_manager.h"
#include "minigames/puzzles/jump/plane_controller.h"
#include "minigames/puzzles/jump/tovma/counters.h"
#include "minigames/puzzles/jump/tovma/sound_manager.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace minigames::GameJump {

using namespace platform;

constexpr float kDropHeight = 15, kDropSpeed = 20;
constexpr float kSecondsBeforeDrop = 0.5f, kSecondsToSettle = 0.3f;
constexpr float kProbeHeight = 0.5f, kProbeLength = 5;
constexpr float kSunkBelow = -3, kSinkSpeed = 10;

void PlayerController::OnEnable() {
  Service<SharedState>().NewGameEvent.Subscribe(*this, [this](GameEvent event) {
    if (event == GameEvent::Start) Run(Appear());
  });
}

void PlayerController::OnDisable() { Service<SharedState>().NewGameEvent.Unsubscribe(*this); }

void PlayerController::OnStart() {
  object().Move(kDropHeight * kUp).Get<Body>()->SetKinematic(true);
  animator->OnEvent(kHopEndEvent, *this, [this] { OnAnimationEnd(); });
}

Routine PlayerController::Appear() {
  while (Service<SharedState>().firstLoad) co_await NextFrame();
  co_await Seconds(kSecondsBeforeDrop);
  Body& body = *object().Get<Body>();
  body.SetKinematic(false);
  body.SetVelocity(-kDropSpeed * kUp);
  // Falling 15 units at 20 a second takes about 0.75 s; by default the wait is 0.5 + 0.3 = 0.8 s,
  // so taps count only after the landing.
  co_await Seconds(waitTimeToEnableTouch + kSecondsToSettle);
  touchDisable = false;
}

void PlayerController::OnFrame() {
  if (GameJumpManager::Instance->gameOver) {
    if (object().Position().y < kSunkBelow) object().Get<Body>()->SetVelocity(-kSinkSpeed * kUp);
  } else if (Service<Input>().PointerPressed() && !isTouched && !touchDisable) {
    Hop();
  }
}

void PlayerController::Hop() {
  Tovma::SoundManager& sounds = *Tovma::SoundManager::Instance;
  sounds.PlaySound(sounds.jump);
  ++count;
  isTouched = true;
  // Let go of the plane, or its sliding would carry the character along, and kinematic, so that
  // physics does not disturb the path that Travel sets.
  object().SetParent(nullptr).Get<Body>()->SetKinematic(true);
  animator->SetTrigger(playerJump->name);
  destination_ = object().Position() + GameJumpManager::Instance->jumpDistance * kForward;
  travel_ = Run(Travel());
}

Routine PlayerController::Travel() {
  const Vec3 start = object().Position();
  for (float passed = 0; passed < playerJump->length;) {
    passed += Time::Delta();
    object().SetPosition(Lerp(start, destination_, passed / playerJump->length));
    co_await NextFrame();
  }
}

void PlayerController::OnAnimationEnd() {
  // The clip may end before Travel has made its last step, so the character is put on the
  // destination here.
  Stop(travel_);
  object().SetPosition(destination_);
  // From 0.5 above the destination the ray reaches 4.5 below it. Triggers are left out so that a
  // coin is not taken for the ground.
  const std::optional<Hit> below = Raycast({destination_ + kProbeHeight * kUp, -kUp}, kProbeLength,
                                           {.triggers = false, .ignore = &object()});
  const bool is_landing = below && below->HitObject().Tag() == kLandingTag;
  PlaneController* plane = is_landing ? below->HitObject().GetInParents<PlaneController>() : nullptr;
  if (!plane) {
    object().Get<Body>()->SetKinematic(false);
    GameJumpManager::Instance->playerHasFallen = true;
    return missed.Raise();
  }
  // As a child of the plane the character rides along, still kinematic from Hop.
  object().SetParent(&plane->object());
  plane->Bounce();
  const int points = static_cast<int>(plane->type) + 1;
  Tovma::ScoreManager::Instance->AddScore(points);
  landed.Raise(points);
}

void PlayerInvisibleDetector::OnBecameInvisible() { GameJumpManager::Instance->playerBecameInvisible = true; }

}  // namespace minigames::GameJump
