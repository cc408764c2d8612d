#pragma once

#include "platform/scene/handle.h"
#include "platform/ui/control.h"
#include "platform/ui/plate.h"
#include "platform/ui/widget.h"

namespace platform {

// A value in a range, from left to right. The plate and the knob are optional.
class Slider : public Control {
 public:
  Slider() { squashes = greys = false; }

  float Value() const { return value_; }
  // Clamps to the range, and raises `changed` if that is a new value.
  void SetValue(float value);
  void SetRange(float min, float max);
  // The value from 0 to 1.
  float Share() const;

  Event<float> changed;  // By the user or by code.

  bool whole_numbers = false;
  Handle<Plate> bar;    // Its fill follows the value.
  Handle<Widget> knob;  // Travels across its parent, which is also the length that a finger slides along.

 private:
  void OnAfterFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  bool TakesDrag(const PointerEvent& event) override { return IsHeldBy(event); }
  void OnDrag(const PointerEvent& event) override;

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace platform
