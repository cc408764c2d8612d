/*
 * Reads a track's value at a given time, from evenly spaced samples if it has them, otherwise by
 * easing between the two keys around that time.
 */
#include "platform/animation/track.h"

#include <algorithm>
#include <utility>

namespace platform {

template <class T>
Track<T>::Track(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so keys of equal time keep the order given and a pair of them makes a sudden step.
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

template <class T>
Track<T> Track<T>::Baked(std::vector<T> samples, float seconds) {
  Track track;
  if (samples.size() > 1 && seconds > 0) {
    // 31 samples over 1.5 s give 30 / 1.5 = 20 a second, so 0.52 s falls at place 10.4, which is
    // 0.4 of the way from sample 10 to 11.
    track.samples_per_second_ = static_cast<float>(samples.size() - 1) / seconds;
  }
  track.samples_ = std::move(samples);
  track.samples_.shrink_to_fit();
  return track;
}

template <class T>
T Track<T>::At(float seconds) const {
  if (!samples_.empty()) {
    const float place = std::max(seconds, 0.0f) * samples_per_second_;
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= samples_.size()) return samples_.back();
    return Interpolate(samples_[index], samples_[index + 1], place - static_cast<float>(index));
  }
  // Finds the first key strictly later than the time, so the span divided by below is never zero.
  const auto to = std::ranges::upper_bound(keys_, seconds, {}, &Key::time);
  if (to == keys_.begin()) return to->value;
  const auto from = to - 1;
  if (to == keys_.end()) return from->value;
  return Interpolate(from->value, to->value,
                     Eased(to->ease, (seconds - from->time) / (to->time - from->time)));
}

template class Track<float>;
template class Track<Vec3>;
template class Track<Quat>;

}  // namespace platform
