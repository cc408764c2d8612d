/*
 * Follows one finger through a press. Pointer down claims it in `finger_`, pointer up moves it to
 * `lifted_finger_` and releases, and a click then activates the control if it names that finger
 * and the control is still usable. Disabling the control or changing its interactability in
 * mid-press also releases it, but remembers no finger, so the later click does nothing. Meanwhile
 * OnFrame drives a spring that squashes the widget.
 */
#include "platform/ui/control.h"

#include <utility>

#include "platform/scene/engine.h"
#include "platform/ui/group.h"
#include "platform/ui/press_sound.h"
#include "platform/ui/widget.h"

namespace platform {
namespace {

constexpr Vec2 kPressedScale{0.97f, 0.86f};
// A loose spring, so that a control jumps past its size when it is let go.
constexpr float kStiffness = 700;
constexpr float kDamping = 19;
// Short steps of fixed length keep the spring from blowing up in a long frame; a frame of 1/60 s
// takes about four.
constexpr float kSpringStep = 1 / 240.0f;
constexpr float kAtRest = 0.02f;

}  // namespace

void Control::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  WidgetOf(*this).greyed = greys && !interactable;
  // Release raises `state_changed` with the new state itself, so going on would report it twice.
  if (IsHeld()) return Release();
  state_changed.Raise(interactable ? State::kNormal : State::kUnavailable);
}

bool Control::IsUsable() const {
  if (!IsLive() || !interactable_) return false;
  // The walk starts at the control's own object, and a Group that is disabled has no say.
  for (const Object* above = &object(); above; above = above->Parent()) {
    const Group* group = above->Get<Group>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void Control::OnCreate() { WidgetOf(*this).blocks_pointer = true; }

void Control::OnFrame() {
  const float target = IsHeld() && squashes ? 1 : 0;
  if (squash_ == target && squash_speed_ == 0) return;
  for (float time = 0; time < Time::RealDelta(); time += kSpringStep) {
    squash_speed_ += (kStiffness * (target - squash_) - kDamping * squash_speed_) * kSpringStep;
    squash_ += squash_speed_ * kSpringStep;
  }
  // Nearness alone is not enough, because the spring crosses its target at speed. Setting both
  // values exactly lets the early return above end the work.
  if (std::abs(target - squash_) < kAtRest && std::abs(squash_speed_) < kAtRest * kDamping) {
    squash_ = target;
    squash_speed_ = 0;
  }
  WidgetOf(*this).squash = 1.0f + (kPressedScale - 1.0f) * squash_;
}

void Control::OnDisable() {
  squash_ = squash_speed_ = 0;
  if (Widget* widget = object().Get<Widget>()) widget->squash = Vec2(1);
  if (IsHeld()) Release();
}

void Control::OnPointerDown(const PointerEvent& event) {
  if (IsHeld() || !IsUsable()) return;
  finger_ = event.finger;
  if (sounds) Service<PressSound>().Play();
  state_changed.Raise(State::kPressed);
  pressed.Raise();
}

void Control::OnPointerUp(const PointerEvent& event) {
  lifted_finger_.reset();
  if (!IsHeldBy(event)) return;
  lifted_finger_ = event.finger;
  Release();
}

void Control::OnClick(const PointerEvent& event) {
  // The exchange empties `lifted_finger_`, so one lift activates at most once.
  if (std::exchange(lifted_finger_, std::nullopt) == event.finger && IsUsable()) Activate();
}

void Control::Release() {
  // Cleared before the events, so that their listeners already find IsHeld() false.
  finger_.reset();
  state_changed.Raise(interactable_ ? State::kNormal : State::kUnavailable);
  released.Raise();
}

}  // namespace platform
