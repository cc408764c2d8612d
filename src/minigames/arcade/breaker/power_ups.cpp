/*
 * Moves pickups down the board and applies their effect when the paddle catches them.
 * PowerUpBase::OnTriggerEnter first calls the OnPickup of the concrete type, then switches off the
 * collider and the views and plays the sound. The object itself is kept, so a slow motion begun in
 * OnPickup can go on running on it.
 */
#include "minigames/arcade/breaker/power_ups.h"

#include "minigames/arcade/breaker/game_break_manager.h"
#include "platform/audio/speaker.h"
#include "platform/physics/collider.h"

namespace minigames::breaker {

using namespace platform;

namespace {

// Holds the shared flag for as long as a routine lives, so that leaving the scene clears it too.
class SlowMotionClaim {
 public:
  SlowMotionClaim() { Service<Shared>().IsEffectAlreadyInProgress = true; }
  SlowMotionClaim(const SlowMotionClaim&) = delete;
  ~SlowMotionClaim() { Service<Shared>().IsEffectAlreadyInProgress = false; }
};

bool IsGameUnderWay() { return !GameBreakManager::instance || GameBreakManager::instance->IsUnderWay(); }

}  // namespace

void PowerUpBase::OnFrame() { object().Move(-kForward * DropSpeed * Time::Delta()); }

void PowerUpBase::OnTriggerEnter(Collider& other) {
  Speaker* speaker = object().Get<Speaker>();
  if (!speaker || other.object().Name() != "Paddle") return;
  OnPickup();
  object().Get<Collider>()->SetEnabled(false);
  for (View* view : object().AllInChildren<View>()) view->SetEnabled(false);
  speaker->pitch = Time::Scale();
  speaker->PlayOneShot(Sound);
  caught.Raise();
}

void ChangeSize::OnPickup() {
  if (const Paddle* paddle = Find<Paddle>()) {
    // The limit works on each axis by itself: a width of 0.8 changed by -0.5 would be 0.3 and is
    // raised to 0.4.
    paddle->object().SetLocalScale(glm::max(paddle->object().LocalScale() + SizeIncrease, MinimalPaddleSize));
  }
}

void ChangeSpeed::OnPickup() {
  if (!Service<Shared>().IsEffectAlreadyInProgress) Run(StartSlowMotionEffect());
}

Routine ChangeSpeed::StartSlowMotionEffect() {
  const SlowMotionClaim claim;
  // A constant 0 holds WantedTimeScale between the two ramps.
  const Curve hold{{0, 0}};
  co_await Blend(BeginCurve, BeginLength);
  co_await Blend(hold, EffectLength);
  co_await Blend(EndCurve, EndLength);
}

Routine ChangeSpeed::Blend(Curve curve, float seconds) {
  for (float elapsed = 0; elapsed < seconds;) {
    if (IsGameUnderWay()) {
      // Real time is counted because scaled time would stretch the effect by its own slowdown. A
      // curve value of 0.5 with a wanted scale of 0.5 gives 0.75.
      elapsed += Time::RealDelta();
      Time::SetScale(Lerp(WantedTimeScale, 1.0f, curve.Evaluate(elapsed / seconds)));
    }
    co_await NextFrame();
  }
}

void ExtraBall::OnPickup() { Instantiate(BallTemplate, object().Position()).Get<Ball>()->Launch(); }

}  // namespace minigames::breaker
