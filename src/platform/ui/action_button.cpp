/*
 * Passes presses of the Control on its object on to Input: the numbered button goes down on
 * `pressed`, if this component is live then, and up on `released`.
 */
#include "platform/ui/action_button.h"

#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/control.h"

namespace platform {

void ActionButton::OnCreate() {
  const Handle<Control> control = object().Get<Control>();
  control->pressed.Subscribe(*this, [this] { Hold(IsLive()); });
  control->released.Subscribe(*this, [this] { Hold(false); });
}

void ActionButton::Hold(bool held) const { Service<Input>().SetButton(number_, held); }

}  // namespace platform
