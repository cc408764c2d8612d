/*
 * Answers game code from the Clock service, narrowing the running times to float; only the scale
 * is written here.
 */
#include "platform/scene/time.h"

#include <ctime>

#include "platform/scene/clock.h"
#include "platform/scene/engine.h"

namespace platform {

float Time::Now() { return static_cast<float>(Service<Clock>().game_time); }
float Time::RealNow() { return static_cast<float>(Service<Clock>().real_time); }
float Time::RealDelta() { return Service<Clock>().real_delta; }
float Time::SmoothDelta() { return Service<Clock>().smooth_delta; }
int64_t Time::Frame() { return Service<Clock>().frame; }
float Time::Scale() { return Service<Clock>().scale; }
// A negative scale becomes 0, and so does NaN, because it fails the comparison.
void Time::SetScale(float scale) { Service<Clock>().scale = scale > 0 ? scale : 0; }

float Time::Delta() {
  const Clock& clock = Service<Clock>();
  return clock.in_physics_step ? kPhysicsStepSeconds : clock.delta;
}

float Time::StepFraction() {
  const Clock& clock = Service<Clock>();
  // With physics_time at 1.000 and game_time at 1.005, the share is 0.005 / 0.02 = 0.25.
  return Clamp01(static_cast<float>(clock.game_time - clock.physics_time) / kPhysicsStepSeconds);
}

DateTime Time::Calendar() {
  if (const auto& calendar = Engine::Current().Config().calendar) return calendar();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, whereas DateTime's months begin at 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace platform
