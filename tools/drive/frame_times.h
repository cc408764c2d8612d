#pragma once

#include "drive/player.h"

namespace drive {

// Logic is all of a frame but its drawing.
struct FrameTimes {
  double logic_p50_ms, logic_p99_ms, frame_p50_ms, frame_p99_ms;
  // In the median frame.
  int triangles;
};

// Runs and draws `count` frames.
FrameTimes TimeFrames(Player& player, int count);

}  // namespace drive
