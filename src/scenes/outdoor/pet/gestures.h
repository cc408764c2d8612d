#pragma once

// The words that performances are written in. Postures add up, so a script is a sum of gestures, each
// weighted by a curve of the time `t`, in seconds.

#include <vector>

#include "art/creature/acting.h"

namespace scenes::outdoor {

using art::Posture;

inline constexpr Posture kBeaming{.jaw = 0.34f, .smile = 0.6f, .brows = 0.25f};
inline constexpr Posture kJoy{.jaw = 0.6f, .smile = 0.7f, .brows = 0.5f};
inline constexpr Posture kLaughter{.jaw = 0.7f, .smile = 0.7f, .brows = 0.4f, .squint = 1};
inline constexpr Posture kBliss{.smile = 0.7f, .brows = 0.3f, .squint = 1};
inline constexpr Posture kWonder{.jaw = 0.5f, .smile = -0.5f, .brows = 1};
inline constexpr Posture kWorry{.smile = -1.3f, .brows = 0.7f};
inline constexpr Posture kWince{
    .jaw = 0.7f, .smile = -1.3f, .brows = 0.4f, .eyes_closed = 1, .squint = 0.25f};
inline constexpr Posture kResolve{.smile = -0.1f, .brows = -0.7f};
inline constexpr Posture kGape{.neck_pitch = 4, .head_pitch = 17, .jaw = 1, .brows = 0.8f, .gaze = {0, 14}};

// Curves.
float Wave(float t, float hertz);
// From 0 to 1 between two moments.
float Ramp(float t, float from, float to, platform::Ease ease = platform::Ease::kSmooth);
// 1 between two moments, fading in after the first and out before the second.
float During(float t, float from, float to, float fade = 0.2f);
// A quiver that starts at a blow and dies away.
float Quiver(float t, float blow, float hertz = 3.5f);
// The size of a prop that springs up at `from` and has shrunk away by `to`.
float Presence(float t, float from, float to);

// Something thrown from point to point.
struct Bounce {
  float time;
  platform::Vec3 at;
  float arc = 0;  // how far the way here rises above a straight line
};
platform::Vec3 Thrown(const std::vector<Bounce>& bounces, float t);

// Gestures.
Posture Arms(float raise, float spread = 0, float bend = 0);
// Turns eyes, head and neck by so many degrees in all.
Posture Looking(float right, float up);
Posture Breathing(float t);
// Gathers itself, leaves the ground at `from`, and lands at `to` with a squash, `way` further on.
Posture Hop(float t, float from, float to, float height, platform::Vec3 way = {});
Posture Wagging(float t);
Posture Giggling(float t);
Posture Chewing(float t);
Posture Dizzy(float t);
// Shakes itself like a wet dog.
Posture ShakingOff(float t);
Posture Flailing(float t);
Posture Roaring(float t);
// The lungful before a roar.
Posture PuffedUp();
// Arms wide: look what I did!
Posture TaDa(float t);

}  // namespace scenes::outdoor
