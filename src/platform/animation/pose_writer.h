#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/state_machine.h"

namespace platform {

// Connects clips to the objects below one animator, and writes the mixed pose to them. Whatever any clip
// has driven so far is written every time: at its rest value when the playing clips leave it out. The rest
// value is the one it had when it was first driven.
class PoseWriter {
 public:
  void Write(Object& root, const StateMachine& machine);

 private:
  struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  // One value for each of `bones_` and of `numbers_`.
  struct Values {
    std::vector<LocalPose> bones;
    std::vector<float> numbers;
  };
  struct Bone {
    Handle<Object> object;
    bool moves = false, turns = false, scales = false;
  };
  struct Number {
    Handle<Object> object;
    std::string name;
    std::function<void(float)> set;
  };
  // For each track of a clip, its place in Values, or -1.
  struct Binding {
    std::vector<int> bones;
    std::vector<int> numbers;
  };

  const Binding& Bind(Object& root, const AnimationClip& clip);
  int BindBone(Object& object, bool moves, bool turns, bool scales);
  int BindNumber(Object& object, const Property& property);
  void Sample(const Playhead& playhead, const Binding& binding, Values& values) const;
  void Apply() const;

  std::vector<Bone> bones_;
  std::vector<Number> numbers_;
  std::unordered_map<const AnimationClip*, Binding> bindings_;
  Values rest_, shown_, incoming_;
  Values frozen_;  // what was showing when a transition was cut short
  unsigned seen_entries_ = 0;
};

}  // namespace platform
