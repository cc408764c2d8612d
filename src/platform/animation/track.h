#pragma once

#include <initializer_list>
#include <vector>

#include "platform/animation/easing.h"
#include "platform/math/math.h"

namespace platform {

// A value that changes over the time of a clip: a float, a Vec3 or a Quat. Before its first key and after
// its last, a track holds that key's value.
//
//   Track<float> fade = {{0, 0}, {0.2f, 1}};
//   Track<Vec3> pop = {{0, Vec3(0)}, {0.3f, Vec3(1), Ease::kOutBack}};
template <class T>
class Track {
 public:
  struct Key {
    float time = 0;  // seconds
    T value{};
    Ease ease = Ease::kSmooth;  // of the way from the previous key to this one
  };

  // An empty track animates nothing.
  Track() = default;
  // Hand-placed keys, in any order.
  Track(std::initializer_list<Key> keys) : Track(std::vector<Key>(keys)) {}
  explicit Track(std::vector<Key> keys);

  // Evenly spaced samples, the first at time 0 and the last at `seconds`, joined by straight lines. For a
  // loop, let the last equal the first. A single sample makes a constant.
  static Track Baked(std::vector<T> samples, float seconds);

  bool Empty() const { return keys_.empty() && samples_.empty(); }
  // The track must not be empty.
  T At(float seconds) const;

 private:
  std::vector<Key> keys_;
  std::vector<T> samples_;
  float samples_per_second_ = 0;
};

// The value `share` of the way from `a` to `b`; not clamped. Rotations take the shorter way.
inline float Interpolate(float a, float b, float share) { return a + (b - a) * share; }
inline Vec3 Interpolate(const Vec3& a, const Vec3& b, float share) { return a + (b - a) * share; }
inline Quat Interpolate(const Quat& a, const Quat& b, float share) {
  return glm::normalize(a * (1 - share) + b * (glm::dot(a, b) < 0 ? -share : share));
}

extern template class Track<float>;
extern template class Track<Vec3>;
extern template class Track<Quat>;

}  // namespace platform
