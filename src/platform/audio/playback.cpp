/*
 * Moves a playback along its clip, wrapping it in a loop and otherwise marking its end.
 */
#include "platform/audio/playback.h"

#include <cmath>

#include "platform/scene/clock.h"

namespace platform {

void Playback::Advance(double seconds, bool loop) {
  const double length = clip->Length();
  position += seconds * pitch;
  if (loop && length > 0) {
    // In a 2 s clip, 2.5 s becomes 0.5 s.
    position = std::fmod(position, length);
  } else if (HasCome(length, position)) {
    ended = true;
  }
}

}  // namespace platform
