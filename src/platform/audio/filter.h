#pragma once

#include "platform/audio/clip.h"

namespace platform {

// A two-pole state-variable filter. It stays stable while it is retuned, so it can be swept.
class Filter {
 public:
  // A band pass has gain 1 at its centre.
  enum class Kind { kLowPass, kHighPass, kBandPass };
  static constexpr float kFlat = 0.707f;

  // Higher `sharpness` (the quality factor) rings longer and passes a narrower band.
  Filter(Kind kind, float hertz, float sharpness = kFlat, int rate = kOutputRate);

  void Tune(float hertz);

  float Next(float input) {
    const float band = (band_ + gain_ * (input - low_)) * scale_;
    const float low = low_ + gain_ * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_ + kAgainstDenormals;
    if (kind_ == Kind::kLowPass) return low;
    return kind_ == Kind::kBandPass ? damping_ * band : input - damping_ * band - low;
  }

 private:
  static constexpr float kAgainstDenormals = 1e-18f;

  Kind kind_;
  float damping_;
  int rate_;
  float gain_ = 0;
  float scale_ = 0;
  float band_ = 0;
  float low_ = 0;
};

}  // namespace platform
