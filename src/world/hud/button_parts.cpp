#include "world/hud/button_parts.h"

#include "platform/input/input.h"
#include "platform/ui/widget.h"

namespace world {

using namespace platform;

void ButtonColorText::OnCreate() {
  Button::OnCreate();
  state_changed.Subscribe(*this, [this](State state) { Tint(state, false); });
  Tint(Interactable() ? State::kNormal : State::kUnavailable, true);
}

void ButtonColorText::Tint(State state, bool instant) {
  if (!tints || !object().IsActiveInScene()) return;
  const Color color = state == State::kPressed       ? colors.pressed
                      : state == State::kUnavailable ? colors.disabled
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
  for (const Touch& touch : Service<Input>().Touches()) {
    if (finger_ == touch.finger && !WidgetOf(*this).ScreenRect().Contains(touch.position)) Leave();
  }
}

void PointerClickThrough::Leave() {
  if (std::exchange(finger_, std::nullopt)) PointerExit.Raise();
}

}  // namespace world
