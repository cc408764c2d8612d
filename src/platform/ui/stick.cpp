/*
 * Lets the first finger that comes down own the stick until it lifts, and writes its pull to
 * Input. The knob is drawn from what Input reports.
 */
#include "platform/ui/stick.h"

#include "platform/input/input.h"

namespace platform {

float Stick::Travel() const { return WidgetOf(*this).Size().x / 2 * reach; }

void Stick::OnFrame() {
  constexpr float kFollowRate = 20;
  if (!knob) return;
  const Vec2 target = Service<Input>().Stick() * Travel();
  // Under a finger the knob follows exactly; otherwise it glides, and snaps when less than one
  // unit away.
  const bool is_there = finger_ || glm::distance(knob->AnchoredPosition(), target) < 1;
  knob->SetAnchoredPosition(
      is_there ? target : Lerp(knob->AnchoredPosition(), target, kFollowRate * Time::RealDelta()));
}

void Stick::OnPointerDown(const PointerEvent& event) {
  if (!finger_) finger_ = event.finger;
  OnDrag(event);
}

void Stick::OnPointerUp(const PointerEvent& event) {
  if (finger_ == event.finger) LetGo();
}

void Stick::OnDrag(const PointerEvent& event) {
  if (finger_ != event.finger) return;
  const Widget& base = WidgetOf(*this);
  const Vec2 pull = (base.ScreenToLocal(event.position) - base.LocalRect().Center()) / Travel();
  // Shortens only pulls longer than 1: (3, 4) becomes (0.6, 0.8), but (0.3, 0.4) stays.
  Service<Input>().SetStick(pull / std::max(glm::length(pull), 1.0f));
}

void Stick::LetGo() {
  if (finger_) Service<Input>().SetStick({});
  finger_.reset();
}

}  // namespace platform
