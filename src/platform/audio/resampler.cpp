/*
 * Converts sample rates by weighting the input around each output instant with a row from a table
 * of filter kernels. The constructor builds the table, Push emits each output whose whole
 * neighbourhood has arrived and keeps the rest of the input, and Finish pushes silence to release
 * the tail.
 */
#include "platform/audio/resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace platform {
namespace {

constexpr int kZeroCrossings = 24;
constexpr int kPhases = 256;
// The cut-off lies a little below the limit, to leave the filter room to fall.
constexpr double kPassBand = 0.92;

// A Blackman window shapes the sinc, falling to 0 at a distance of `reach`.
double WindowedSinc(double distance, double cutoff, int reach) {
  using std::numbers::pi;
  const double angle = pi * distance * cutoff;
  const double sinc = angle == 0 ? 1 : std::sin(angle) / angle;
  const double edge = pi * distance / reach;
  return cutoff * sinc * (0.42 + 0.5 * std::cos(edge) + 0.08 * std::cos(2 * edge));
}

}  // namespace

Resampler::Resampler(int from_rate, int to_rate) : from_rate_(from_rate), to_rate_(to_rate) {
  const double cutoff = kPassBand * std::min(1.0, static_cast<double>(to_rate) / from_rate);
  // A lower cut-off needs a longer filter: halving the rate gives 0.46 and a reach of 53.
  reach_ = static_cast<int>(std::ceil(kZeroCrossings / cutoff));
  // One row more than kPhases, because Push rounds to the nearest phase and can arrive at kPhases
  // itself.
  for (int phase = 0; phase <= kPhases; ++phase) {
    for (int tap = 1 - reach_; tap <= reach_; ++tap) {
      kernels_.push_back(WindowedSinc(tap - static_cast<double>(phase) / kPhases, cutoff, reach_));
    }
  }
  // These zeros stand before the stream, so that the first output is centred on the first input
  // sample.
  pending_.resize(reach_ - 1);
}

void Resampler::Push(std::span<const float> input, std::vector<float>& output) {
  pending_.insert(pending_.end(), input.begin(), input.end());
  const int64_t taps = 2 * reach_;
  for (; position_ / to_rate_ + taps <= std::ssize(pending_); position_ += from_rate_) {
    // From 44100 to 48000 the second output lies at 0.91875 of a sample, which picks row 235 of
    // 256.
    const int64_t phase = (position_ % to_rate_ * kPhases + to_rate_ / 2) / to_rate_;
    const float* kernel = &kernels_[phase * taps];
    output.push_back(std::transform_reduce(kernel, kernel + taps, &pending_[position_ / to_rate_], 0.0f));
  }
  // A step is shorter than the row of taps, so `used` cannot pass the end of pending_.
  const int64_t used = position_ / to_rate_;
  pending_.erase(pending_.begin(), pending_.begin() + used);
  position_ -= used * to_rate_;
}

void Resampler::Finish(std::vector<float>& output) { Push(std::vector<float>(reach_), output); }

std::vector<float> Resample(std::span<const float> samples, int from_rate, int to_rate) {
  if (from_rate == to_rate) return {samples.begin(), samples.end()};
  std::vector<float> output;
  Resampler resampler(from_rate, to_rate);
  resampler.Push(samples, output);
  resampler.Finish(output);
  return output;
}

}  // namespace platform
