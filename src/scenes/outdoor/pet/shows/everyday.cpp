/*
 * Describes the pet's everyday moods as scripts, functions that turn a time in seconds into a
 * Posture. A script is a sum of poses, weighted by During and Ramp windows, and where two windows
 * overlap one gesture melts into the next. Idle, Listen and Talk ask to be looped and carry their
 * own breathing. Fidgets gathers the small scripts of the unnamed namespace, gives them one common
 * length and lays the breathing under them itself. Greeting pairs its script with cues that must
 * be retimed along with it.
 */
#include "scenes/outdoor/pet/bursts.h"
#include "scenes/outdoor/pet/gestures.h"
#include "scenes/outdoor/pet/shows/shows.h"

namespace scenes::outdoor::show {

using namespace platform;

namespace {

constexpr float kLoopSeconds = 5;  // two breaths

// The third angle repeats the rhythm of the second 0.06 s later, so the end of the arm seems to
// drag behind. The second swings between 3 and 47.
Posture Waving(float t) {
  return {.sway = -4, .head_roll = -9, .right_arm = {95, 25 + 22 * Wave(t, 3), 20 * Wave(t - 0.06f, 3)}};
}

Posture LookAbout(float t) {
  // The second look begins at 1.3 s, before the first ends at 1.5 s, so the head sweeps across
  // without resting in the middle.
  return Looking(55, 12) * During(t, 0.1f, 1.5f, 0.35f) + Looking(-55, 25) * During(t, 1.3f, 2.9f, 0.4f) +
         kWonder * During(t, 1.8f, 2.8f) * 0.6f + kBliss * During(t, 2.8f, 3.5f);
}

Posture Bob(float t) {
  const float swing = Wave(t, 1);
  // Squaring makes the crouch the same on both sides: 0.3 at a swing of -1 or 1, and 0 as the pet
  // passes the middle.
  const Posture bob{.crouch = 0.3f * swing * swing,
                    .shift = {0.1f * swing, 0, 0},
                    .sway = 6 * swing,
                    .head_roll = 10 * Wave(t - 0.1f, 1),
                    .tail_yaw = 45 * swing};
  return (bob + kBliss) * During(t, 0, 3.5f, 0.5f);
}

Posture Stretch(float t) {
  const Posture yawn{
      .squash = -0.07f, .lean = -7, .breath = 2, .head_pitch = 18, .jaw = 1, .brows = 0.6f, .eyes_closed = 1};
  return (yawn + Arms(95, 20)) * During(t, 0.1f, 2.2f, 0.7f) +
         ShakingOff(t) * During(t, 2.3f, 3, 0.15f) * 0.7f;
}

Posture Skip(float t) {
  return Hop(t, 0.5f, 0.85f, 0.16f) + Hop(t, 1.1f, 1.5f, 0.24f) +
         (kJoy + Wagging(t)) * During(t, 0.2f, 2.6f, 0.35f);
}

Posture SeekTail(float t) {
  const Posture turned{.twist = 28, .bend = 25, .brows = 0.8f};
  return (turned + Looking(75, -20)) * During(t, 0.1f, 2.2f, 0.5f) + Wagging(t) * During(t, 0.7f, 3.2f) +
         kJoy * During(t, 2.1f, 3.4f, 0.3f);
}

}  // namespace

Performance Idle() {
  const auto script = [](float t) {
    // A loop closes without a jerk when each wave fits a whole number of cycles into kLoopSeconds.
    // Here the rock makes one and the tail three.
    const float rock = Wave(t, 1 / kLoopSeconds);
    return Breathing(t) + kBeaming +
           Posture{.shift = {0.035f * rock, 0, 0},
                   .sway = 1.5f * rock,
                   .head_yaw = 3 * rock,
                   .head_roll = 4 * rock,
                   .tail_yaw = 26 * Wave(t, 3 / kLoopSeconds)};
  };
  return {.seconds = kLoopSeconds, .script = script, .loops = true};
}

Performance Listen() {
  const auto script = [](float t) {
    // The nod at 0.8 makes four cycles in the five seconds and the tail at 1.2 makes six, so the
    // pose at the end meets the one at the start.
    return Breathing(t) + Posture{.lean = 7,
                                  .sway = 5,
                                  .head_pitch = 3 + 2.5f * Wave(t, 0.8f),
                                  .head_yaw = -14,
                                  .head_roll = 17,
                                  .smile = 0.1f,
                                  .brows = 1,
                                  .gaze = {12, 2},
                                  .left_arm = {80, 40, 35},
                                  .right_arm = {-10, -10, 0},
                                  .tail_yaw = 14 * Wave(t, 1.2f),
                                  .tail_lift = 25};
  };
  return {.seconds = kLoopSeconds, .script = script, .loops = true};
}

Performance Talk() {
  const auto script = [](float t) {
    // The rates from 0.2 to 1.6 all give whole cycles in five seconds. The sign of turn also picks
    // the arm: above zero the right one rises, below zero the left, and never both.
    const float turn = Wave(t, 0.4f);
    return Breathing(t) + Posture{.sway = 2.5f * turn,
                                  .twist = 5 * Wave(t, 0.2f),
                                  .head_yaw = -4 * Wave(t, 0.2f),
                                  .head_roll = 6 * Wave(t, 0.6f),
                                  .smile = 0.25f,
                                  .brows = 0.25f,
                                  .left_arm = {32 * std::max(-turn, 0.0f), 14, 12 * Wave(t, 1.6f)},
                                  .right_arm = {32 * std::max(turn, 0.0f), 14, 12 * Wave(t, 1.4f)},
                                  .tail_yaw = 30 * Wave(t, 1)};
  };
  return {.seconds = kLoopSeconds, .script = script, .loops = true};
}

std::vector<Performance> Fidgets(const Actor& actor) {
  constexpr float kSeconds = 3.5f;
  const auto tap_foot = [actor](float t) {
    return (actor.Lift(1, {}, -28 * std::max(Wave(t, 2.5f), 0.0f)) + Looking(-20, 25) + Posture{.sway = -3}) *
           During(t, 0.1f, 3.2f, 0.4f);
  };
  const auto wave = [](float t) { return (Waving(t) + kJoy) * During(t, 0.2f, 2.6f, 0.35f); };
  std::vector<Performance> fidgets;
  for (const art::Script& script :
       std::vector<art::Script>{LookAbout, Bob, Stretch, Skip, SeekTail, tap_foot, wave}) {
    // The script is captured by copy, because the list it comes from is gone after the loop while
    // the fidget lives on. Breathing fades in and out over half a second, so it joins and leaves
    // gently.
    fidgets.push_back(
        {kSeconds, [script](float t) { return script(t) + Breathing(t) * During(t, 0, kSeconds, 0.5f); }});
  }
  return fidgets;
}

Performance Greeting() {
  const auto script = [](float t) {
    const Posture braking{.crouch = 0.5f, .lean = -14, .jaw = 0.4f, .brows = 1};
    // The braking pose is at full strength at 0 s, as if the pet had just run in, and is gone by
    // 0.4 s. The hop from 0.5 to 0.95 s matches the jump and land cues.
    return braking * (1 - Ramp(t, 0.1f, 0.4f)) + Hop(t, 0.5f, 0.95f, 0.35f) +
           (kJoy + Wagging(t)) * During(t, 0.4f, 2.5f, 0.3f) + Arms(85, 30) * During(t, 0.4f, 1.1f) +
           Waving(t) * During(t, 1, 2.4f, 0.25f);
  };
  return {.seconds = 2.5f,
          .script = script,
          .cues = {{0.02f, "skid", burst::Dust()},
                   {0.5f, "jump"},
                   {0.95f, "land", burst::Dust()},
                   {1.1f, "hello", burst::Hearts(), Spot::kCrown}}};
}

}  // namespace scenes::outdoor::show
