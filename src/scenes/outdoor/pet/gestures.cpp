/*
 * Computes curves, places and postures from the time passed in and keeps no state, so moments can
 * be asked for in any order and repeatedly, as Actor::Follow needs. The gestures feed the curves
 * into posture fields. Those that merely swing or hold a pose never end by themselves, so a script
 * has to weight them, for instance with During, to bring them in and out.
 */
#include "scenes/outdoor/pet/gestures.h"

namespace scenes::outdoor {

using namespace platform;

namespace {

// A parabola: 0 at both ends, 0.75 at a share of 0.25 and 1 halfway.
float Arc(float share) { return 4 * share * (1 - share); }

}  // namespace

float Wave(float t, float hertz) { return std::sin(2 * kPi * t * hertz); }

float Ramp(float t, float from, float to, Ease ease) { return Eased(ease, InverseLerp(from, to, t)); }

// Both fades lie inside the window. If it is shorter than twice `fade`, they overlap and the curve
// never reaches 1.
float During(float t, float from, float to, float fade) {
  return Ramp(t, from, from + fade) * (1 - Ramp(t, to - fade, to));
}

float Quiver(float t, float blow, float hertz) {
  constexpr float kDamping = 5.5f;
  // The sine starts from 0 at the blow, so nothing jumps. Half a second later the swing is down to
  // exp(-2.75), about 6 percent.
  return t < blow ? 0 : Wave(t - blow, hertz) * std::exp(-kDamping * (t - blow));
}

float Presence(float t, float from, float to) {
  constexpr float kSeconds = 0.4f;
  // kOutBack overshoots, so the prop springs a little past full size before it settles; kInBack
  // dips first, so it swells briefly before it shrinks.
  return Ramp(t, from, from + kSeconds, Ease::kOutBack) * (1 - Ramp(t, to - kSeconds, to, Ease::kInBack));
}

Vec3 Thrown(const std::vector<Bounce>& bounces, float t) {
  // The bounces must be in order of time, and there must be at least one. Outside their times the
  // first or last place holds. An arc belongs to the bounce it leads to: halfway to a bounce with
  // arc 0.5, the thing is 0.5 above the straight line.
  const auto next = std::ranges::upper_bound(bounces, t, {}, &Bounce::time);
  if (next == bounces.begin()) return next->at;
  const Bounce& last = *(next - 1);
  if (next == bounces.end()) return last.at;
  const float share = InverseLerp(last.time, next->time, t);
  return Lerp(last.at, next->at, share) + kUp * next->arc * Arc(share);
}

Posture Arms(float raise, float spread, float bend) {
  return {.left_arm = {raise, spread, bend}, .right_arm = {raise, spread, bend}};
}

Posture Looking(float right, float up) {
  // Thrown far back, the head would hide the eyes behind the snout.
  const float lift = up > 0 ? 0.55f * up : up;
  // Looking(20, 0) turns the neck by 4, the head by 9 and the eyes by 8. Upwards, the eyes still
  // take 0.4 of the full angle, as only neck and head are held back.
  return {.neck_pitch = 0.15f * lift,
          .neck_yaw = 0.2f * right,
          .head_pitch = 0.4f * lift,
          .head_yaw = 0.45f * right,
          .gaze = Vec2(right, up) * 0.4f};
}

Posture Breathing(float t) {
  constexpr float kHertz = 0.4f;
  const float swell = Wave(t, kHertz);
  return Posture{.squash = -0.012f * swell, .breath = 0.8f * swell, .head_pitch = 1.5f * swell} +
         Arms(0, 4 * swell, 6 * swell);
}

Posture Hop(float t, float from, float to, float height, Vec3 way) {
  // Gathering starts 0.26 seconds before `from`, so a script has to leave that much time. Effort
  // grows with height and stops at 1.1, which a height of 0.65 reaches.
  const float effort = std::min(0.45f + height, 1.1f);
  const float share = InverseLerp(from, to, t);
  const float gathered = Ramp(t, from - 0.26f, from - 0.06f) * (1 - Ramp(t, from - 0.06f, from + 0.02f));
  const float landed = Quiver(t, to, 2.2f);
  const float aloft = Ramp(share, 0, 0.25f) * (1 - Ramp(share, 0.7f, 1));
  // The stretch in flight is strongest where the body rises or falls fastest and 0 at the top,
  // where share is 0.5. Squash follows the landing quiver both ways, but crouch takes only its
  // positive half.
  return {.travel = way * share + kUp * height * Arc(share),
          .squash = effort * (0.12f * gathered + 0.27f * landed - 0.16f * aloft * std::abs(1 - 2 * share)),
          .crouch = effort * (0.7f * gathered + std::max(landed, 0.0f)),
          .airborne = aloft};
}

Posture Wagging(float t) { return {.twist = 4 * Wave(t, 3), .tail_yaw = 55 * Wave(t, 3), .tail_lift = 25}; }

Posture Giggling(float t) {
  const float heave = Wave(t, 5.5f);
  return kLaughter + Arms(8, -22, 35) + Wagging(t) +
         Posture{.squash = 0.035f * heave,
                 .breath = 1.2f * heave,
                 .head_pitch = 8 + 4 * heave,
                 .jaw = 0.2f * heave};
}

Posture Chewing(float t) {
  const float bite = Wave(t, 4.5f);
  return kBliss + Posture{.squash = 0.015f * bite, .head_roll = 6 * Wave(t, 1.1f), .jaw = 0.2f + 0.2f * bite};
}

Posture Dizzy(float t) {
  // 0.167 seconds is a quarter of the period at 1.5 hertz, so the two waves trace a circle. The
  // gaze does the same at 3 hertz with 0.083, twice as fast.
  const Vec2 round(Wave(t, 1.5f), Wave(t + 0.167f, 1.5f));
  return {.shift = {0.06f * round.x, 0, 0},
          .lean = 5 * round.y,
          .sway = 7 * round.x,
          .head_pitch = -7 * round.y,
          .head_roll = 12 * round.x,
          .jaw = 0.35f,
          .smile = -0.2f,
          .brows = 0.7f,
          .eyes_closed = 0.2f,
          .gaze = Vec2(22 * Wave(t, 3), 15 * Wave(t + 0.083f, 3))};
}

Posture ShakingOff(float t) {
  // The twist trails the head by 0.04 seconds, about a quarter of a swing, so body and head do not
  // turn as one block.
  return {.twist = 9 * Wave(t - 0.04f, 6), .head_yaw = 26 * Wave(t, 6), .jaw = 0.2f, .eyes_closed = 1};
}

Posture Flailing(float t) {
  const float beat = Wave(t, 5);
  return {.jaw = 0.8f,
          .smile = -1.1f,
          .brows = 1,
          .left_arm = {60 + 40 * beat, 30},
          .right_arm = {60 - 40 * beat, 30},
          .tail_yaw = 40 * beat,
          .tail_lift = 30};
}

Posture Roaring(float t) {
  return Arms(42, 30, 45) + Posture{.crouch = 0.35f,
                                    .lean = 15,
                                    .neck_pitch = -4,
                                    .head_pitch = 20,
                                    .head_yaw = 13 * Wave(t, 0.9f),
                                    .head_roll = 3.5f * Wave(t, 10),
                                    .jaw = 1,
                                    .brows = -0.75f,
                                    .gaze = {0, -8},
                                    .tail_yaw = 14 * Wave(t, 7),
                                    .tail_lift = 55};
}

Posture PuffedUp() {
  // The lean is opposite to that of Roaring, so going from this posture to that one throws the
  // body forward by 25 degrees.
  return Arms(20, 35) + Posture{.squash = -0.08f,
                                .crouch = -0.2f,
                                .lean = -10,
                                .breath = 5,
                                .head_pitch = 10,
                                .smile = -0.3f,
                                .brows = 0.8f,
                                .eyes_closed = 1};
}

Posture TaDa(float t) {
  // The arms stay at 80 or more, past the 70 at which Actor::Fitted makes a four-legged body rear
  // in full.
  return kJoy + Wagging(t) + Arms(88 + 8 * Wave(t, 4), 35) +
         Posture{.crouch = -0.15f, .lean = -4, .sway = 4, .head_roll = 10};
}

}  // namespace scenes::outdoor
