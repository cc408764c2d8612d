#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace app {

// What is left of an earlier ad button: it takes presses and clicks, and does nothing with them.
class AdsVideo : public platform::Component, public platform::PointerListener {
 public:
  // For a repeating timer, which it ends at the fourth call.
  void LoadDelay() {
    if (++LoadNumber > kLoadAttempts) CancelTimers();
  }

  int LoadNumber = 0;

 private:
  static constexpr int kLoadAttempts = 3;
};

}  // namespace app
