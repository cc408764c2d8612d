/*
 * Draws come from one 64-bit state that Bits() advances, so the order of calls, as well as the
 * seed, decides each result.
 */
#include "platform/math/random.h"

namespace platform {

// SplitMix64: any seed is a good one, neighbouring seeds included.
uint64_t Random::Bits() {
  uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, because the span from INT_MIN to INT_MAX overflows an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Bits() % count));
}

// The 24 bits kept fit a float exactly.
float Random::Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }

Vec2 Random::InsideCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // The square root spreads the points evenly: a quarter of them fall within half the radius.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideSphere() {
  const Vec3 direction = Direction();
  return direction * std::cbrt(Value());
}

Vec3 Random::Direction() {
  const float y = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(std::max(0.0f, 1 - y * y));
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace platform
