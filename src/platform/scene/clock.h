#pragma once

#include <cstdint>

namespace platform {

// The state behind Time, private to the scene core. Sums are doubles so that hours of play stay exact.
struct Clock {
  double game_time = 0;
  double real_time = 0;
  double physics_time = 0;
  float delta = 0;
  float real_delta = 0;
  float smooth_delta = 0;
  float scale = 1;
  int64_t frame = 0;
  bool in_physics_step = false;
  bool halted = false;  // Game time stands, whatever the scale.
};

// Forgives the rounding of float durations, so that 0.1 s is three frames and not four.
inline bool HasCome(double moment, double now) { return now >= moment - 1e-5; }

}  // namespace platform
