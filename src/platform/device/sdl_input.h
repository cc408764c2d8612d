#pragma once

#include <cstdint>
#include <map>

#include "platform/input/input.h"

union SDL_Event;

namespace platform {

// Turns the window's mouse, finger and key events into what Input takes.
class SdlInput {
 public:
  // `density` is pixels to a window point. Other kinds of event are ignored.
  void Feed(const SDL_Event& event, float density);

 private:
  void FeedFinger(int64_t id, TouchPhase phase, Vec2 fraction_from_top_left);

  // The system's finger ids, numbered afresh from 0 as fingers come down.
  std::map<int64_t, int> fingers_;
};

}  // namespace platform
