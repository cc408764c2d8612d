/*
 * Turns a frequency into the coefficients that Filter::Next uses, leaving the filter's memory
 * alone so that sound runs on through a retune.
 */
#include "platform/audio/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Filter::Filter(Kind kind, float hertz, float sharpness, int rate)
    : kind_(kind), damping_(1 / sharpness), rate_(rate) {
  Tune(hertz);
}

void Filter::Tune(float hertz) {
  // The upper bound stays short of half the rate, where the tangent has its pole.
  gain_ = std::tan(std::numbers::pi_v<float> * std::clamp(hertz / rate_, 1e-4f, 0.49f));
  scale_ = 1 / (1 + gain_ * (gain_ + damping_));
}

}  // namespace platform
