/*
 * Brings the starting platform in and takes it away again. OnStart notes its place and moves it 20
 * units back; the Start event then runs ComeAndGo, which waits for firstLoad to clear, slides it
 * home and retreats once the first hop is counted. OnStart must therefore come before the event.
 */
#include "minigames/puzzles/jump/first_plane_controller.h"

#include "minigames/puzzles/jump/game_jump_manager.h"
#include "platform/animation/tween.h"

namespace minigames::GameJump {

using namespace platform;

constexpr float kApproach = 20;
constexpr float kSecondsBeforeLeaving = 0.5f;
constexpr float kLeavingSpeed = 15;

void FirstPlaneController::OnEnable() {
  Service<SharedState>().NewGameEvent.Subscribe(*this, [this](GameEvent event) {
    if (event == GameEvent::Start) Run(ComeAndGo());
  });
}

void FirstPlaneController::OnDisable() { Service<SharedState>().NewGameEvent.Unsubscribe(*this); }

void FirstPlaneController::OnStart() {
  initialPos = object().Position();
  object().Move(-kApproach * kForward);
}

Routine FirstPlaneController::ComeAndGo() {
  while (Service<SharedState>().firstLoad) co_await NextFrame();
  TweenPosition(object(), initialPos, playerController->waitTimeToEnableTouch).Easing(Ease::kLinear);
  while (playerController->count == 0) co_await NextFrame();
  co_await Seconds(kSecondsBeforeLeaving);
  // The retreat has no end of its own: OnBecameInvisible destroys the platform once it has left
  // the picture.
  while (true) {
    object().Move(-kLeavingSpeed * Time::Delta() * kForward);
    co_await NextFrame();
  }
}

void FirstPlaneController::OnBecameInvisible() {
  // Before the first hop only a change of the screen's shape can hide it, and it is still needed.
  if (playerController->count > 0) object().Destroy();
}

}  // namespace minigames::GameJump
