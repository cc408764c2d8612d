#pragma once

namespace platform {

// How a motion spreads over its time. "In" starts gently, "Out" ends gently.
enum class Ease {
  kLinear,
  kStep,    // holds the start value until the time is up
  kSmooth,  // smooth step
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInBack,      // pulls back before it leaves
  kOutBack,     // overshoots and settles
  kOutElastic,  // wobbles about the end
  kOutBounce,   // drops onto the end like a ball
};

// The progress at time `t`, which is clamped to 0..1. Exactly 0 at 0 and exactly 1 at 1; in between, the
// back and elastic kinds leave that range.
float Eased(Ease ease, float t);

}  // namespace platform
