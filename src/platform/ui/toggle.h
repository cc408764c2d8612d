#pragma once

#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/ui/control.h"

namespace platform {

// Makes the toggles below its object exclusive: one going on switches the others off.
class ToggleGroup : public Component {
 public:
  bool allows_none = false;  // Whether the user may switch off the one that is on.
};

// A control that is on or off.
class Toggle : public Control {
 public:
  bool IsOn() const { return on_; }
  // Raises `changed` if it changes anything. Works on a toggle that is not active.
  void SetOn(bool on);

  // Has `object` active only while the toggle is on (or off).
  void ShowWhen(bool on, Object& object);

  Event<bool> changed;  // By the user or by code.
  Event<bool> clicked;  // By the user only, with the state after it; also for a group's toggle that stays on.

 private:
  struct Mark {
    Handle<Object> object;
    bool when;
  };

  void Activate() override;

  bool on_ = false;
  std::vector<Mark> marks_;
};

}  // namespace platform
