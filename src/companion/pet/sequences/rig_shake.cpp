/*
 * Waits and tweens in equal steps, so with 15 jolts of 0.1 seconds the last begins after about 1.5
 * seconds and rests by 1.6.
 */
#include "companion/pet/sequences/rig_shake.h"

#include "platform/core.h"

namespace companion {

using namespace platform;

Task<Tween> RigShake::Jolt() {
  Tween jolt;
  for (int shakeCount = MaxShakeCount - 1; shakeCount >= 0; --shakeCount) {
    co_await Seconds(ShakeInterval);
    const float stray = Rng().Range(-radio, radio);
    jolt = TweenPosition(*CameraSet, mCurPos + Vec3(shakeCount > 0 ? stray : 0), ShakeInterval);
  }
  co_return jolt;
}

}  // namespace companion
