/*
 * Moves `alpha` to its target at an even pace, in real time.
 */
#include "platform/ui/group.h"

#include "platform/math/math.h"
#include "platform/scene/time.h"

namespace platform {

void Group::FadeTo(float target, float seconds) {
  target_ = target;
  seconds_left_ = seconds;
  if (seconds <= 0) alpha = target;
}

void Group::OnFrame() {
  if (seconds_left_ <= 0) return;
  // With 0.4 s left, a frame of 0.1 s closes a quarter of the gap, and the next one a third of the
  // rest.
  alpha = Lerp(alpha, target_, Time::RealDelta() / seconds_left_);
  seconds_left_ -= Time::RealDelta();
}

}  // namespace platform
