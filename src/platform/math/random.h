#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/math/math.h"

namespace platform {

// A seeded stream of random numbers, the same on every machine. The running game's is Rng().
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  uint64_t Bits();
  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From 0 to 1, both included.
  float Value();
  bool Chance(float probability) { return probability >= 1 || Value() < probability; }
  Vec2 InsideCircle();
  Vec3 InsideSphere();
  Vec3 Direction();

  // `items` must not be empty.
  auto& Pick(auto& items) { return std::begin(items)[Range(0, static_cast<int>(std::size(items)))]; }

  void Shuffle(auto& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
      std::swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  uint64_t state_;
};

}  // namespace platform
