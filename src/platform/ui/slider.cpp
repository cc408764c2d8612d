/*
 * Turns a finger's place along the track into a value, and the value into the bar's fill and the
 * knob's anchors. SetValue is the one gate for changes by touch, code or a new range.
 */
#include "platform/ui/slider.h"

namespace platform {

void Slider::SetValue(float value) {
  // NaN would pass through the clamp and, being unequal to itself, raise `changed` every time.
  if (std::isnan(value)) return;
  value = std::clamp(whole_numbers ? std::round(value) : value, min_, max_);
  if (value == value_) return;
  value_ = value;
  changed.Raise(value);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  // A maximum below the minimum shrinks the range to the minimum.
  max_ = std::max(min, max);
  SetValue(value_);
}

float Slider::Share() const { return InverseLerp(min_, max_, value_); }

void Slider::OnAfterFrame() {
  if (bar) bar->fill = Share();
  if (knob) knob->anchor_min.x = knob->anchor_max.x = Share();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsHeldBy(event)) return;
  const Widget& track = knob ? *knob->ParentWidget() : WidgetOf(*this);
  const Rect rect = track.LocalRect();
  SetValue(Lerp(min_, max_, InverseLerp(rect.min.x, rect.max.x, track.ScreenToLocal(event.position).x)));
}

}  // namespace platform
