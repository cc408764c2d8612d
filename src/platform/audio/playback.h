#pragma once

#include <cstdint>

#include "platform/audio/clip.h"

namespace platform {

// One playing of a clip, as the frame clock sees it. Private to the mixer and its speakers.
struct Playback {
  uint64_t id = 0;
  Clip clip;
  double position = 0;  // in seconds of the clip
  float volume = 1;
  float pitch = 1;
  bool one_shot = false;
  bool ended = false;

  void Advance(double seconds, bool loop);
};

}  // namespace platform
