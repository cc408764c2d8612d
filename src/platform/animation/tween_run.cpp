/*
 * Advances tweens and turns their elapsed time into an eased progress. Start shares each run
 * between the animation system's list and the returned Tween, whose setters write straight into
 * the run. The function that writes values is made by begin_ only when the delay ends. Ending a
 * run just sets a mark; nothing here takes it off the list.
 */
#include "platform/animation/tween_run.h"

#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/scene/clock.h"

namespace platform {

Tween TweenRun::Start(Object& target, float seconds, Begin begin) {
  auto run = std::make_shared<TweenRun>(target, seconds, std::move(begin));
  Service<AnimationSystem>().tweens.push_back(run);
  return Tween(std::move(run));
}

void TweenRun::Step() {
  const float delta = unscaled ? Time::RealDelta() : Time::Delta();
  if (!IsActive() || delta <= 0) return;
  elapsed_ += delta;
  if (!HasCome(delay, elapsed_)) return;
  if (!apply_) apply_ = begin_(*target_, *this);

  const double time = std::max(elapsed_ - delay, 0.0);
  // A duration of 0 or less is done at its first write, even if set to repeat forever, so seconds_
  // is positive wherever it divides below.
  const bool done = seconds_ <= 0 || (loops != Tween::kForever && HasCome(double{seconds_} * loops, time));
  // The last lap is set outright, since the division would give the next lap with share 0. With
  // two 1 s laps back and forth, 1.25 s is lap 1 at progress 0.75, and the end is lap 1, share 1,
  // progress 0: the starting value.
  const double lap = done ? std::max(loops - 1, 0) : std::floor(time / seconds_);
  const auto share = static_cast<float>(done ? 1 : time / seconds_ - lap);
  const bool returning = loop_kind == Tween::Loop::kBackAndForth && std::fmod(lap, 2) == 1;
  apply_(Eased(ease, returning ? 1 - share : share));

  // The write itself may have killed the tween or destroyed its object, and then no completion may
  // follow.
  if (!done || !IsActive()) return;
  End();
  completed.Raise();
}

Tween& Tween::Delay(float seconds) {
  run_->delay = seconds;
  return *this;
}

Tween& Tween::Easing(Ease ease) {
  run_->ease = ease;
  return *this;
}

Tween& Tween::Loops(int count, Loop kind) {
  run_->loops = count;
  run_->loop_kind = kind;
  return *this;
}

Tween& Tween::Unscaled() {
  run_->unscaled = true;
  return *this;
}

Tween& Tween::OnComplete(const Tracked& owner, std::function<void()> call) {
  run_->completed.Subscribe(owner, std::move(call));
  return *this;
}

bool Tween::IsActive() const { return run_ && run_->IsActive(); }

void Tween::Kill() {
  if (run_) run_->End();
}

Wait Tween::operator co_await() const {
  // The copied handle shares the run, so the wait does not depend on the caller's Tween.
  return Until([tween = *this] { return !tween.IsActive(); });
}

void KillTweens(const Object& target) {
  for (const auto& run : Service<AnimationSystem>().tweens) {
    if (run->Drives(target)) run->End();
  }
}

bool IsTweening(const Object& target) {
  return std::ranges::any_of(Service<AnimationSystem>().tweens,
                             [&](auto& run) { return run->Drives(target); });
}

}  // namespace platform
