/*
 * Bakes a script of postures into an animation clip. The script is sampled at even steps, a Poser
 * solves each sample into a skeleton, and each bone's values over all the samples become its
 * tracks. Key poses take the same path, once Through has made a script of them.
 */
#include "art/creature/acting.h"

#include "art/creature/poser.h"

namespace art {
namespace {

// Twice the frame rate: joints turn in straight lines between samples, which must not move a planted foot.
constexpr float kSamplesPerSecond = 60;
// A clip of 2.5 seconds gets 150 steps, one of 3 seconds only 90.
constexpr float kLongClip = 2.5f;  // slow enough for half as many

template <class T>
platform::Track<T> TrackOf(const std::vector<Skeleton>& frames, Bone bone, T BonePose::*part, float seconds) {
  std::vector<T> samples;
  for (const Skeleton& frame : frames) samples.push_back(frame[bone].*part);
  // A part that never changes needs just one sample.
  if (std::ranges::all_of(samples, [&](const T& sample) { return sample == samples[0]; })) samples.resize(1);
  return platform::Track<T>::Baked(std::move(samples), seconds);
}

}  // namespace

Script Through(std::vector<KeyPose> keys) {
  if (keys.empty()) keys.emplace_back();
  return [keys = std::move(keys)](float seconds) {
    // Finds the first key later than the moment, so the two keys mixed below differ in time and
    // the share has no division by zero. Two keys at one time make a jump.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &KeyPose::time);
    if (next == keys.begin()) return next->posture;
    const KeyPose& before = *(next - 1);
    if (next == keys.end()) return before.posture;
    const float share = platform::InverseLerp(before.time, next->time, seconds);
    return Mix(before.posture, next->posture, platform::Eased(next->ease, share));
  };
}

platform::AnimationRef KeyPoseClip(const Look& look, Act act, std::vector<KeyPose> keys) {
  const float seconds = keys.empty() ? 0 : keys.back().time;
  return ScriptedClip(look, std::move(act), seconds, Through(std::move(keys)));
}

platform::AnimationRef ScriptedClip(const Look& look, Act act, float seconds, const Script& script) {
  // Even an empty list of keys gives at least one step, which the division by `steps` needs.
  seconds = std::max(seconds, 1 / kSamplesPerSecond);
  const Poser poser(RigOf(look));
  const int steps = static_cast<int>(std::ceil(seconds * kSamplesPerSecond / (seconds > kLongClip ? 2 : 1)));
  std::vector<Skeleton> frames;
  for (int step = 0; step <= steps; ++step) {
    frames.push_back(poser.Solve([&](float ago) {
      const float time = seconds * step / steps - ago;
      // The poser also asks for earlier moments. Before the start, a loop of 1 second reads -0.1
      // as 0.9, while other clips hold their first posture.
      return script(time >= 0 ? time : act.loops ? platform::Repeat(time, seconds) : 0);
    }));
  }
  platform::AnimationClip clip{
      .name = std::move(act.name), .length = seconds, .loops = act.loops, .events = std::move(act.events)};
  for (Bone bone = kFigure; bone < kJaw; bone = bone + 1) {
    clip.bones.push_back({std::string(BoneName(bone, look.stance)),
                          TrackOf(frames, bone, &BonePose::position, seconds),
                          TrackOf(frames, bone, &BonePose::rotation, seconds),
                          TrackOf(frames, bone, &BonePose::scale, seconds)});
  }
  return platform::Share(std::move(clip));
}

}  // namespace art
