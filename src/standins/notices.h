#pragma once

#include "platform/scene/handle.h"

namespace standins {

// Plays the device's share sheet and its app store with a notice on the screen.
class Notices : public platform::Tracked {
 public:
  Notices();
};

}  // namespace standins
