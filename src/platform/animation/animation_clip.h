#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/property.h"
#include "platform/animation/track.h"

namespace platform {

// A track finds its object below the animator's own: "" is the animator's object, "Body/Arm" is a path of
// children, and a plain name is the first descendant so called. A track that finds nothing is skipped, so
// one clip can serve rigs with and without a tail.

// Moves one object. All three are local to its parent; an empty track leaves that part at rest.
struct BoneTrack {
  std::string object;
  Track<Vec3> position{};
  Track<Quat> rotation{};
  Track<Vec3> scale{};
};

// Drives one number of an object: a blend shape, a panel's alpha...
struct PropertyTrack {
  std::string object;
  Property property;
  Track<float> values;
};

// A named moment of a clip, such as a footfall. The animator announces it each time it passes.
struct AnimationEvent {
  float time = 0;  // seconds
  std::string name;
};

// One piece of motion. Fill it in, then Share() it: from there on it is immutable and any number of
// animators play it.
//
//   AnimationRef nod = Share({.name = "Nod", .length = 1, .bones = {{.object = "Head", .rotation = keys}}});
struct AnimationClip {
  std::string name;
  float length = 1;    // seconds, above 0
  bool loops = false;  // otherwise the last pose is held
  std::vector<BoneTrack> bones{};
  std::vector<PropertyTrack> properties{};
  std::vector<AnimationEvent> events{};

  // Root motion: how far the whole figure has travelled and turned (degrees of yaw) since time 0, in the
  // space it stood in then. It moves the animator's object only while `apply_root_motion` is set.
  Track<Vec3> root_travel{};
  Track<float> root_turn{};
};

using AnimationRef = std::shared_ptr<const AnimationClip>;

// Makes a clip on demand, for those that are costly to bake and may never be played.
using AnimationMaker = std::function<AnimationRef()>;

inline AnimationRef Share(AnimationClip clip) {
  return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace platform
