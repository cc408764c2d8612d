#pragma once

#include "platform/audio/clip.h"

namespace platform {

// The service that holds what every control sounds like when it is pressed.
struct PressSound {
  PressSound();
  void Play() const;

  Clip clip;  // A soft pop until it is replaced. Empty for silence.
};

}  // namespace platform
