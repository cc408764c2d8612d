#pragma once

#include <span>

namespace platform {

enum class SpectrumWindow { kRectangular, kBlackmanHarris };

// Fills `bands` with the magnitudes of equal bands from 0 Hz to half the sample rate, taken from the last
// 2 * bands.size() samples. A full-scale tone in the middle of a band gives about 1.
void MeasureSpectrum(std::span<const float> samples, SpectrumWindow window, std::span<float> bands);

}  // namespace platform
