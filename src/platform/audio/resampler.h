#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Changes the rate of a stream with a windowed-sinc filter, so that nothing above the lower rate's limit
// folds back or is mirrored. The output lags by a few milliseconds but is not shifted in time.
class Resampler {
 public:
  Resampler(int from_rate, int to_rate);

  // Takes the next stretch of the stream and appends to `output` all that it completes.
  void Push(std::span<const float> input, std::vector<float>& output);
  // Ends the stream: appends what was still held back.
  void Finish(std::vector<float>& output);

 private:
  int64_t from_rate_;
  int64_t to_rate_;
  int reach_;                   // input samples on each side of an output sample
  std::vector<float> kernels_;  // one row of 2 * reach_ weights for each fractional position
  std::vector<float> pending_;
  int64_t position_ = 0;  // of the next output sample in pending_, in 1 / to_rate_ of an input sample
};

// A whole sound at once.
std::vector<float> Resample(std::span<const float> samples, int from_rate, int to_rate);

}  // namespace platform
