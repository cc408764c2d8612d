/*
 * Gradient noise: hashing gives each lattice corner a fixed pseudo-random gradient, and Noise
 * blends the slopes of the four corners round a point.
 */
#include "art/landscape/noise.h"

namespace art {

using namespace platform;

namespace {

// The slope that the lattice point x, y has, along `offset`.
float Slope(int x, int y, uint32_t seed, Vec2 offset) {
  uint32_t bits =
      static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u + seed * 0xC2B2AE3Du;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 12) * 0x297A2D39u;
  // Two bytes of the hash become x and y: 0 gives -1 and 255 gives 1.
  const Vec2 gradient = Vec2(bits >> 24, bits >> 16 & 255) / 127.5f - 1.0f;
  return glm::dot(gradient, offset);
}

}  // namespace

float Noise(Vec2 point, float wavelength, uint32_t seed) {
  constexpr float kToUnitRange = 2;
  const Vec2 place = point / wavelength;
  const Vec2 corner = glm::floor(place);
  const Vec2 f = place - corner;
  // This weight is flat at 0 and 1, so no crease shows where two cells meet.
  const Vec2 ease = f * f * (3.0f - 2.0f * f);
  const int x = static_cast<int>(corner.x);
  const int y = static_cast<int>(corner.y);
  const float low = Lerp(Slope(x, y, seed, f), Slope(x + 1, y, seed, f - Vec2(1, 0)), ease.x);
  const float high = Lerp(Slope(x, y + 1, seed, f - Vec2(0, 1)), Slope(x + 1, y + 1, seed, f - 1.0f), ease.x);
  return Lerp(low, high, ease.y) * kToUnitRange;
}

}  // namespace art
