/*
 * Tints a button's graphics by its state, and reports presses and exits on a widget. Both parts
 * ask each frame whether the mouse is over them and act when the answer changes. The button also
 * tints on its own state changes, while the pointer part remembers one finger from its press until
 * it leaves or lifts.
 */
#include "world/hud/button_parts.h"

#include "platform/input/input.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace world {

using namespace platform;

namespace {

// The topmost widget decides, so one that covers the object from outside its tree ends the hover,
// while the object's own children keep it.
bool IsUnderMouse(const Object& object) {
  const std::optional<Vec2> mouse = Service<Input>().Hover();
  const Widget* topmost = mouse ? Service<UiSystem>().WidgetAt(*mouse) : nullptr;
  return topmost && topmost->object().IsWithin(object);
}

}  // namespace

void ButtonColorText::OnCreate() {
  Button::OnCreate();
  state_changed.Subscribe(*this, [this](State) { Tint(false); });
  Tint(true);
}

void ButtonColorText::OnFrame() {
  Button::OnFrame();
  if (IsUnderMouse(object()) == hovered_) return;
  hovered_ = !hovered_;
  Tint(false);
}

void ButtonColorText::Tint(bool instant) {
  if (!tints || !object().IsActiveInScene()) return;
  const Color color = !Interactable() ? colors.disabled
                      : IsHeld()      ? colors.pressed
                      : hovered_      ? colors.highlighted
                                      : colors.normal;
  ColorTween(color.Shaded(colors.multiplier).WithAlpha(color.a * colors.multiplier), instant);
}

void ButtonColorText::ColorTween(Color color, bool instant) {
  if (graphics.empty()) {
    for (Graphic* graphic : object().AllInChildren<Graphic>()) graphics.emplace_back(graphic);
  }
  std::vector<std::pair<Handle<Graphic>, Color>> starts;
  for (const Handle<Graphic>& graphic : graphics) {
    if (graphic) starts.emplace_back(graphic, graphic->color);
  }
  // The lambda holds copies of the starting colors, so a fade interrupted halfway is continued
  // from the mixed color. The handles are tested at every step because a graphic may be destroyed
  // during the fade.
  const auto apply = [starts, color](float share) {
    for (const auto& [graphic, start] : starts) {
      if (graphic) graphic->color = share == 1 ? color : Lerp(start, color, share);
    }
  };
  fade_.Kill();
  if (instant) return apply(1);
  fade_ = TweenValue(object(), 0, 1, colors.fade_seconds, apply).Easing(Ease::kLinear).Unscaled();
}

void PointerClickThrough::OnPointerDown(const PointerEvent& event) {
  finger_ = event.finger;
  PointerDown.Raise();
}

void PointerClickThrough::OnPointerUp(const PointerEvent&) {
  PointerUp.Raise();
  Leave();
}

void PointerClickThrough::OnFrame() {
  const bool was_hovered = std::exchange(hovered_, IsUnderMouse(object()));
  if (was_hovered && !hovered_) {
    // Forgetting the finger before the touch loop below keeps that loop from raising PointerExit a
    // second time.
    finger_.reset();
    PointerExit.Raise();
  }
  for (const Touch& touch : Service<Input>().Touches()) {
    if (finger_ == touch.finger && !WidgetOf(*this).ScreenRect().Contains(touch.position)) Leave();
  }
}

void PointerClickThrough::Leave() {
  // A mouse that lets go is still there.
  if (std::exchange(finger_, std::nullopt) && !hovered_) PointerExit.Raise();
}

}  // namespace world
