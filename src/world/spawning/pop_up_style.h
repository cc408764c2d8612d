#pragma once

#include "platform/math/color.h"
#include "world/walk_events.h"

namespace world {

// The colours of the HUD's pop-ups, and the kill streak. A kind that sets only some of the colours leaves
// the others as the pop-up before it left them.
class PopUpStyle {
 public:
  platform::Color header = platform::kWhite;
  platform::Color header_outline = platform::kWhite.WithAlpha(0);
  platform::Color description = platform::kWhite;
  platform::Color description_outline = platform::kWhite.WithAlpha(0);

  // Takes the colours of the pop-up's kind, and gives it that kind's own header or sound if there is one.
  void Apply(PopUp& pop_up, float now);

 private:
  float killTime_ = 0;
  int killNumber_ = 0;
};

}  // namespace world
