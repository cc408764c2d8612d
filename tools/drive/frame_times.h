#pragma once

#include <optional>
#include <span>

#include "drive/player.h"

namespace drive {

// What one frame cost. Logic is all of a frame but its drawing.
struct FrameCost {
  double logic_ms, frame_ms;
  // Processor time, which other programs on the machine disturb less: of the logic, of the calling thread,
  // and of all threads.
  double logic_busy_ms, thread_ms, process_ms;
  int triangles;
};

// Runs and draws one frame. None while the app is not on the screen.
std::optional<FrameCost> TimeFrame(Player& player);

struct FrameTimes {
  double logic_p50_ms, logic_p99_ms, frame_p50_ms, frame_p99_ms, frame_worst_ms, logic_busy_p99_ms;
  // These are medians.
  double thread_ms, process_ms;
  int triangles;
};

// Throws PlayError if there are no frames.
FrameTimes Summarise(std::span<const FrameCost> frames);

// Runs and draws `count` frames.
FrameTimes TimeFrames(Player& player, int count);

}  // namespace drive
