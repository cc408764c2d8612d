#pragma once

#include <optional>

#include "platform/scene/handle.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widget.h"

namespace platform {

// The on-screen stick. A finger on its widget sets the stick of Input, which goes back to zero when the
// finger lifts or the stick is switched off. The knob also shows what the keyboard does.
class Stick : public Component, public PointerListener {
 public:
  Handle<Widget> knob;  // A child that is anchored in the middle.
  float reach = 0.6f;   // How far the knob travels, as a share of the widget's radius.

 private:
  void OnFrame() override;
  void OnDisable() override { LetGo(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool TakesDrag(const PointerEvent& event) override { return finger_ == event.finger; }
  void OnDrag(const PointerEvent& event) override;

  float Travel() const;
  void LetGo();

  std::optional<int> finger_;
};

}  // namespace platform
