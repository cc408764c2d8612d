#pragma once

#include <initializer_list>
#include <vector>

namespace platform {

// A value over time, given by keys in rising order of time. It holds its end values outside them.
class Curve {
 public:
  struct Key {
    float time, value;
  };
  enum class Shape { kStraight, kSmoothStep };

  Curve() = default;
  Curve(std::initializer_list<Key> keys, Shape shape = Shape::kStraight) : keys_(keys), shape_(shape) {}

  bool IsEmpty() const { return keys_.empty(); }
  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
  Shape shape_ = Shape::kStraight;
};

}  // namespace platform
