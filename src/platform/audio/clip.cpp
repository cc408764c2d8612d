/*
 * Holds sound clips whose samples are made on first use, and measures levels. Ready-made samples
 * take the same path as synthesised ones, wrapped in a function that hands them over.
 */
#include "platform/audio/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

// A rate of at least 1 keeps the division in Length valid.
SoundClip::SoundClip(std::string name, int rate, Synthesis synthesis)
    : name_(std::move(name)), rate_(std::max(rate, 1)), synthesis_(std::move(synthesis)) {}

std::span<const float> SoundClip::Samples() const {
  // Threads that come together wait for one synthesis. The exchange empties synthesis_, so
  // whatever it captured is freed once it has run.
  std::call_once(synthesised_, [this] {
    samples_ = std::exchange(synthesis_, nullptr)();
    samples_.shrink_to_fit();
  });
  return samples_;
}

float SoundClip::Length() const { return static_cast<float>(Samples().size()) / rate_; }

// Moving the samples out works only once, which the call_once in Samples ensures.
Clip MakeClip(std::string name, int rate, std::vector<float> samples) {
  return MakeLazyClip(std::move(name), rate,
                      [samples = std::move(samples)]() mutable { return std::move(samples); });
}

Clip MakeLazyClip(std::string name, int rate, SoundClip::Synthesis synthesis) {
  return std::make_shared<const SoundClip>(std::move(name), rate, std::move(synthesis));
}

float PeakOf(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float RmsOf(std::span<const float> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float sample : samples) sum += sample * sample;
  return static_cast<float>(std::sqrt(sum / samples.size()));
}

// 20 dB is a factor of ten: -20 gives 0.1.
float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20); }

}  // namespace platform
