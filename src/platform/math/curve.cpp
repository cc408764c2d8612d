/*
 * Evaluates a curve by searching for the keys on either side of a time and blending their values,
 * straight or eased.
 */
#include "platform/math/curve.h"

#include "platform/math/math.h"

namespace platform {

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // This is the first key later than `time`, so where two keys share a time the value jumps to the
  // second.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys_.end()) return last.value;
  const auto progress = shape_ == Shape::kSmoothStep ? SmoothStep : InverseLerp;
  return Lerp(last.value, next->value, progress(last.time, next->time, time));
}

}  // namespace platform
