#pragma once

#include <vector>

#include "platform/ui/toggle.h"

namespace companion {

// Turns a row of toggles, each named after a prompt set, into the choice of set.
class UISelectPrompt : public platform::Component {
 public:
  std::vector<platform::Handle<platform::Toggle>> ToggleList;
  bool haveSelect = false;

  // Chooses the set of the first toggle that is on, or "Normal".
  void SetToggleState();

  void OnCreate() override;
};

}  // namespace companion
