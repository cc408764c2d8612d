#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace art {

// Smooth bumps from about -1 to 1, roughly `wavelength` apart. The same on every machine.
float Noise(platform::Vec2 point, float wavelength, uint32_t seed);

}  // namespace art
