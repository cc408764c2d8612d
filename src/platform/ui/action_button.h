#pragma once

#include "platform/scene/component.h"

namespace platform {

// Holds one of Input's numbered buttons for as long as a finger is on the Control of its object. Add it after
// the control. The button is let go when this is switched off.
class ActionButton : public Component {
 public:
  explicit ActionButton(int number) : number_(number) {}

  void OnCreate() override;
  void OnDisable() override { Hold(false); }

 private:
  void Hold(bool held) const;

  int number_;
};

}  // namespace platform
