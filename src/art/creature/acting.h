#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/creature/posture.h"
#include "platform/animation/animation_clip.h"

namespace art {

struct KeyPose {
  float time = 0;  // seconds
  Posture posture{};
  platform::Ease ease = platform::Ease::kSmooth;  // of the way from the key before
};

// A posture for each moment, in seconds.
using Script = std::function<Posture(float seconds)>;

// Passes through the keys, which are in order of time, and holds the first and last beyond them.
Script Through(std::vector<KeyPose> keys);

struct Act {
  std::string name;
  bool loops = false;
  std::vector<platform::AnimationEvent> events{};
};

// A clip that acts out the keys and ends with the last. The same keys suit every look: feet stay planted,
// the tail and head follow through, and the face joins in.
//
//   KeyPoseClip(look, {.name = "Hop"}, {{0},
//                                       {0.2f, {.squash = 0.15f, .crouch = 1}},
//                                       {0.45f, {.travel = {0, 0.8f, 0}, .airborne = 1, .jaw = 0.7f}},
//                                       {0.7f, {.crouch = 0.6f}},
//                                       {1}});
platform::AnimationRef KeyPoseClip(const Look& look, Act act, std::vector<KeyPose> keys);

// The same for any script, such as keys with a wiggle added or a motion with a new face.
platform::AnimationRef ScriptedClip(const Look& look, Act act, float seconds, const Script& script);

}  // namespace art
