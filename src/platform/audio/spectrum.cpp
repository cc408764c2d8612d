/*
 * Weights the latest samples with a window, runs a Fourier transform over them and scales the
 * lower half of the result to amplitudes.
 */
#include "platform/audio/spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include <kissfft/kissfft.hh>

namespace platform {
namespace {

float Weight(SpectrumWindow window, size_t index, size_t size) {
  if (window == SpectrumWindow::kRectangular) return 1;
  const float angle = 2 * std::numbers::pi_v<float> * index / size;
  return 0.35875f - 0.48829f * std::cos(angle) + 0.14128f * std::cos(2 * angle) -
         0.01168f * std::cos(3 * angle);
}

}  // namespace

void MeasureSpectrum(std::span<const float> samples, SpectrumWindow window, std::span<float> bands) {
  if (bands.empty()) return;
  const size_t size = 2 * bands.size();
  // With too few samples the rest of the input stays zero.
  samples = samples.last(std::min(size, samples.size()));
  std::vector<std::complex<float>> input(size), output(size);
  float total_weight = 0;
  for (size_t i = 0; i < size; ++i) {
    const float weight = Weight(window, i, size);
    total_weight += weight;
    if (i < samples.size()) input[i] = samples[i] * weight;
  }
  kissfft<float>(size, /*inverse=*/false).transform(input.data(), output.data());
  // A real tone splits evenly between a bin and its mirror in the upper half, hence the 2.
  // Dividing by the total weight undoes the loss from the window.
  for (size_t i = 0; i < bands.size(); ++i) bands[i] = 2 * std::abs(output[i]) / total_weight;
}

}  // namespace platform
