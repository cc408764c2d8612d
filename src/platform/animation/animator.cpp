/*
 * Joins a state machine, its parameters and a pose writer to one object. In each step the machine
 * moves on, root motion is applied or handed over, the pose is written, and then the events that
 * were passed are raised. Disabling throws the machine away, and the next use builds a fresh one.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/animation/animation_system.h"
#include "platform/device/log.h"
#include "platform/render/view.h"

namespace platform {

void Animator::OnEvent(std::string name, const Tracked& owner, std::function<void()> call) {
  event_passed.Subscribe(owner, [name = std::move(name), call = std::move(call)](std::string_view passed) {
    if (passed == name) call();
  });
}

void Animator::SetFloat(std::string_view name, float value) {
  if (was_disabled_ && !object().IsActiveInScene()) return;
  parameters_.SetFloat(name, value);
}

void Animator::DampFloat(std::string_view name, float target, float damp_seconds, float elapsed_seconds) {
  const float kept = damp_seconds > 0 ? std::exp(-elapsed_seconds / damp_seconds) : 0;
  // Blends from the target back toward the old value by the part that is kept. From 0 toward 10,
  // with the elapsed time equal to the damping time, 0.37 is kept and the result is about 6.3.
  SetFloat(name, Interpolate(target, GetFloat(name), kept));
}

StateInfo Animator::Next() const { return InTransition() ? Machine().Next()->Info() : StateInfo(); }

void Animator::CrossFade(std::string_view state, float seconds, float normalized_time) {
  const int index = graph_->Find(state);
  if (index < 0) return LogError("The animator of \"{}\" has no state \"{}\"", object().Name(), state);
  Machine().Enter(index, seconds, normalized_time);
}

float Animator::LengthOf(std::string_view state) const {
  const int index = graph_->Find(state);
  // A temporary playhead works out the length, so the running machine is left alone.
  return index < 0 ? 0 : Playhead(*graph_, index).Info().length;
}

void Animator::OnEnable() { Service<AnimationSystem>().animators.Add(*this); }

void Animator::OnDisable() {
  Service<AnimationSystem>().animators.Remove(*this);
  machine_.reset();
  parameters_ = graph_->defaults;
  was_disabled_ = true;
}

void Animator::Animate() {
  // Leaving before the advance stops the clock too: an unseen animator resumes where it stood and
  // does not catch up.
  if (culling == Culling::kPauseWhenUnseen && !IsSeen()) return;
  std::vector<std::string_view> events;
  Machine().Advance((unscaled_time ? Time::RealDelta() : Time::Delta()) * speed, parameters_, events);
  if (apply_root_motion) MoveRoot(Machine().LatestRootStep());
  WritePose();
  for (const std::string_view event : events) {
    // Asked again before each event, since the handler of an earlier one may have ended this
    // animator.
    if (IsLive()) event_passed.Raise(event);
  }
}

bool Animator::IsSeen() {
  // The list is kept once it has something in it, so a view added later is not noticed.
  if (views_.empty()) {
    for (View* view : object().AllInChildren<View>()) views_.emplace_back(view);
  }
  return std::ranges::any_of(views_, [](const Handle<View>& view) { return view && view->IsVisible(); });
}

void Animator::MoveRoot(const RootStep& step) {
  const Vec3 displacement = object().Rotation() * (step.travel * object().WorldScale());
  // The callback gets the displacement alone; the clip's turn is not applied in this case.
  if (take_root_motion) return take_root_motion(displacement);
  if (!IsZero(displacement)) object().Move(displacement);
  if (step.turn != 0) object().Turn(Euler(0, step.turn, 0));
}

StateMachine& Animator::Machine() const { return machine_ ? *machine_ : machine_.emplace(*graph_); }

}  // namespace platform
