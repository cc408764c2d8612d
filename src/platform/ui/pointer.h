#pragma once

#include "platform/math/math.h"

namespace platform {

// One finger, or the mouse. In screen pixels, y up.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  Vec2 press_position{0};
  Vec2 delta{0};  // Since the frame before.
};

// Derive a component from this to hear of touches on its widget, or on children that have no listener of
// their own. The calls come before the frame's update, also at time scale 0, while the component is enabled.
class PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // The finger lifted, or went on to drag something else.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, if the finger lifted on the widget that it pressed.
  virtual void OnClick(const PointerEvent&) {}

  // Asked once a finger has moved a little, from the touched widget upwards. The first to agree gets OnDrag
  // in every frame from then on, and OnDragEnd.
  virtual bool TakesDrag(const PointerEvent&) { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

  // The mouse wheel turned, positive away from the user. False passes it upwards.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~PointerListener() = default;
};

// Whether the finger is on a widget that stops touches, or came down on one. Holds in the release frame too,
// even if the click has hidden the widget. The mouse is finger 0.
bool IsPointerOverUi(int finger = 0);

}  // namespace platform
