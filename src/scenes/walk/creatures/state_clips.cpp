/*
 * Makes the animation clip for one state of a creature, fitted to the push that the breed's chain
 * gives in that state. A request goes through a table of finished clips, and a miss samples the
 * push and bakes. A motion without push is used as it is, a gait is timed to its ground speed and
 * first step cue, and another pushed motion gets steps laid under it.
 */
#include "scenes/walk/creatures/state_clips.h"

#include "platform/scene/memo.h"
#include "world/species/species.h"

namespace scenes {

using namespace platform;
using art::Motion;

namespace {

constexpr int kSamples = 30;
constexpr float kClockFrames = 15;
// In a shorter clip the animation clock would skip frames, and their sounds.
constexpr float kShortestClip = 0.6f;
constexpr float kGrowlSeconds = 2;
constexpr float kAttackSeconds = 1.1f;

// Relies on the order of the enumerators in Motion: whatever stands between kWalk and kStrafeRight
// counts as a gait.
bool IsGait(Motion motion) { return motion >= Motion::kWalk && motion <= Motion::kStrafeRight; }

// Through the state, along the body's axes.
std::vector<Vec3> PushedVelocities(const Breed& breed, std::string_view state) {
  std::vector<Vec3> velocities;
  for (int i = 0; i < kSamples; ++i) velocities.push_back(breed.VelocityIn(state, (i + 0.5f) / kSamples));
  return velocities;
}

float Footfall(const Breed& breed, std::string_view state) {
  const std::vector<world::Cue> cues = CuesOf(breed, state);
  const auto step = std::ranges::find(cues, "Step", &world::Cue::event);
  return step == cues.end() ? 0 : static_cast<float>(step->frame) / kClockFrames;
}

art::MotionOptions OptionsOf(const Step& step) {
  return {.seconds = step.seconds,
          .reversed = step.manner == Step::kReversed,
          .growling = step.manner == Step::kGrowling,
          .attacking = step.manner == Step::kAttacking};
}

// A whole number of strides.
art::Movement GaitOf(const Breed& breed, const Step& step, std::string_view state) {
  art::MotionOptions options = OptionsOf(step);
  // The push is in world units but the figure is posed unscaled, hence the division.
  options.ground_speed = GroundSpeed(breed, step, state) / breed.scale;
  options.footfall = Footfall(breed, state);
  const float stride =
      art::MovementOf(breed.look, step.motion, {.ground_speed = options.ground_speed}).seconds;
  const float wanted = options.growling ? kGrowlSeconds : options.attacking ? kAttackSeconds : 0;
  // Replaces the step's own seconds. With a stride of 0.5 s, a growl takes round(2 / 0.5) = 4
  // strides, or 2 s, and a plain gait takes ceil(0.6 / 0.5) = 2, or 1 s.
  options.seconds = stride * std::max(std::round(wanted / stride), std::ceil(kShortestClip / stride));
  return art::MovementOf(breed.look, step.motion, options);
}

// Adds steps under a movement during which the chain pushes. They shorten as the body slows down.
art::Movement WithFootwork(const Breed& breed, art::Movement movement, const std::vector<Vec3>& pushed) {
  // Compares by size but keeps the sign: of -3 and 2 it yields -3, which then selects kBack.
  const float fastest = std::ranges::max(pushed, {}, [](Vec3 v) { return std::abs(v.z); }).z;
  // A purely sideways push ends here too, and the divisions by `fastest` below need it not to be
  // zero.
  if (fastest == 0) return movement;
  const float metres = std::abs(fastest) / breed.scale;
  const Motion motion = fastest < 0                         ? Motion::kBack
                        : metres > 2 * breed.rig.walk_speed ? Motion::kRun
                                                            : Motion::kWalk;
  const art::Movement gait = art::MovementOf(breed.look, motion, {.ground_speed = metres});

  std::vector<float> shares;
  // The part of a speed difference that damping closes within one sample's time.
  const float catching_up = 1 - std::exp(-world::Species::kGroundDamping * movement.seconds / kSamples);
  for (float share = pushed.front().z / fastest; const Vec3& velocity : pushed) {
    shares.push_back(share = Lerp(share, velocity.z / fastest, catching_up));
  }
  // `upper` keeps the old script, which this assignment replaces. At the very end the sample would
  // be 30, so it is clamped to 29.
  movement.script = [=, upper = movement.script, seconds = movement.seconds](float time) {
    const int sample = std::clamp(static_cast<int>(time / seconds * kSamples), 0, kSamples - 1);
    return upper(time) + gait.script(time) * shares[sample];
  };
  movement.loops = false;
  return movement;
}

AnimationRef Bake(const Breed& breed, const Step& step, const std::string& state) {
  const std::vector<Vec3> pushed = PushedVelocities(breed, state);
  const bool still = breed.Steered() || std::ranges::all_of(pushed, IsZero);
  if (!IsGait(step.motion) && still) return art::MotionClip(breed.look, step.motion, OptionsOf(step));
  const art::Movement movement =
      IsGait(step.motion)
          ? GaitOf(breed, step, state)
          : WithFootwork(breed, art::MovementOf(breed.look, step.motion, OptionsOf(step)), pushed);
  return art::ScriptedClip(breed.look, {state, movement.loops}, movement.seconds, movement.script);
}

}  // namespace

std::vector<world::Cue> CuesOf(const Breed& breed, std::string_view state) {
  std::vector<world::Cue> cues;
  world::Follow(breed.record.chain, {.current = state}, [&](const world::Deeds& deeds) {
    cues.insert(cues.end(), deeds.cues.begin(), deeds.cues.end());
  });
  return cues;
}

float GroundSpeed(const Breed& breed, const Step& step, std::string_view state) {
  if (!IsGait(step.motion)) return 0;
  if (breed.Steered()) {
    return step.motion == Motion::kRun    ? breed.SteeredRun()
           : step.motion == Motion::kWalk ? breed.SteeredWalk()
                                          : breed.SteeredBack();
  }
  // Averages the vectors, not their lengths, so opposite pushes cancel out. A push of 4 during
  // half the samples gives 2.
  Vec3 sum;
  for (const Vec3& velocity : PushedVelocities(breed, state)) sum += velocity;
  return glm::length(sum) / kSamples;
}

AnimationRef StateClip(const Breed& breed, const Step& step, const std::string& state) {
  // The key views the breed's name without copying it, so the record must outlive this table. The
  // step is not in the key: the first one baked for a state decides its clip.
  static Memo<std::pair<std::string_view, std::string>, AnimationRef> clips;
  return clips.Get({breed.record.name, state}, [&] { return Bake(breed, step, state); });
}

}  // namespace scenes
