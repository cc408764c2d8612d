/*
 * Makes a sine clip of known pitch and level, and measures how strongly a given pitch sounds
 * within a run of samples.
 */
#pragma once

#include <cmath>
#include <complex>
#include <numbers>

#include "platform/audio/clip.h"

namespace platform {

inline Clip ToneClip(float hertz, float seconds, int rate = kOutputRate, float level = 0.5f) {
  std::vector<float> samples(std::lround(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = level * std::sin(2 * std::numbers::pi * hertz * i / rate);
  return MakeClip("tone", rate, std::move(samples));
}

// The level of the tone of that frequency within the samples.
inline float LevelAt(std::span<const float> samples, float hertz, int rate = kOutputRate) {
  std::complex<double> sum;
  for (size_t i = 0; i < samples.size(); ++i)
    sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / rate) * double{samples[i]};
  // Over whole periods a sine of level 0.5 adds up to 0.25 a sample, hence the doubling.
  return 2 * std::abs(sum) / samples.size();
}

}  // namespace platform
