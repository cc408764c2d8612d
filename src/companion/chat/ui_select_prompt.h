#pragma once

#include <vector>

#include "platform/ui/toggle.h"

namespace companion {

// Turns a row of toggles, each named after a prompt set, into the choice of set.
class UISelectPrompt : public platform::Component {
 public:
  std::vector<platform::Handle<platform::Toggle>> ToggleList;
  bool haveSelect = false;

  // Chooses the set of the first toggle that is on, or "Normal". The toggles call the first.
  void SetToggleState() { DelaySetState(); }
  void DelaySetState();
  // A handler for a closing interstitial that only takes itself off the event.
  void AdsCall();

  void OnCreate() override;
};

}  // namespace companion
