#pragma once

#include <compare>
#include <cstdint>

namespace platform {

inline constexpr int kFramesPerSecond = 30;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
inline constexpr float kPhysicsStepSeconds = 0.02f;

// A moment on the device's calendar, in local time.
struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// The running engine's clocks, in seconds. They stand still during a frame.
class Time {
 public:
  // Game time since launch, which follows the time scale.
  static float Now();
  // The game time that this frame covers; inside a physics step, the step's length.
  static float Delta();
  // The same two, whatever the time scale.
  static float RealNow();
  static float RealDelta();
  // Delta() evened out over the last few frames.
  static float SmoothDelta();
  static int64_t Frame();
  // How far game time has run beyond the last physics step, as a share of a step.
  static float StepFraction();

  // At 0, physics, scaled waits and timers stop; frames and input go on. It outlasts a scene change.
  static float Scale();
  static void SetScale(float scale);

  static DateTime Calendar();
};

}  // namespace platform
