#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The rate at which the mixer works.
inline constexpr int kOutputRate = 44100;

// A sound: one channel of samples between -1 and 1. It never changes, and any thread may read it.
class SoundClip {
 public:
  using Synthesis = std::function<std::vector<float>()>;

  SoundClip(std::string name, int rate, Synthesis synthesis);

  const std::string& Name() const { return name_; }
  int Rate() const { return rate_; }
  std::span<const float> Samples() const;
  // In seconds, at pitch 1.
  float Length() const;

 private:
  std::string name_;
  int rate_;
  mutable Synthesis synthesis_;
  mutable std::once_flag synthesised_;
  mutable std::vector<float> samples_;
};

// Clips are shared. An empty one may be played anywhere, and plays nothing.
using Clip = std::shared_ptr<const SoundClip>;

Clip MakeClip(std::string name, int rate, std::vector<float> samples);
// Costs nothing until the samples or the length are first needed.
Clip MakeLazyClip(std::string name, int rate, SoundClip::Synthesis synthesis);

// The largest magnitude, and the root mean square. Both are 0 for no samples.
float PeakOf(std::span<const float> samples);
float RmsOf(std::span<const float> samples);

float DecibelsToGain(float decibels);

}  // namespace platform
