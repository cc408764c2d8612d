#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/state_graph.h"

namespace platform {

// Where an animator stands in one state. The views stay good as long as its graph lives.
struct StateInfo {
  std::string_view name;  // empty for no state
  std::string_view tag;
  // Times through the clip since the state was entered. It keeps growing past 1, in one-shot states too.
  float normalized_time = 0;
  float length = 0;  // seconds for one time through, at the state's own speed

  bool IsName(std::string_view wanted) const { return name == wanted; }
  bool IsTag(std::string_view wanted) const { return tag == wanted; }
};

// How far root motion carries a figure in one step, in the figure's own space.
struct RootStep {
  Vec3 travel{0};
  float turn = 0;  // degrees of yaw
};

// The clock of one state of a graph.
class Playhead {
 public:
  Playhead(const StateGraph& graph, int state, float normalized_time = 0);

  // Moves on, and appends the events it passes to `events`.
  void Advance(float seconds, std::vector<std::string_view>& events);

  // Whether a transition that waits for `normalized_time` may leave after the latest Advance.
  bool Reached(float normalized_time) const;
  // The root motion of the latest Advance.
  RootStep LatestRootStep() const;

  int State() const { return state_; }
  const AnimationClip& PlayedClip() const { return *clip_; }
  // The time at which to sample the clip.
  float ClipSeconds() const;
  StateInfo Info() const;

 private:
  bool Loops() const { return node_->loops_.value_or(clip_->loops); }
  float Length() const;
  float SecondsAt(double phase) const;
  bool Passed(float phase) const;

  const StateGraph::Node* node_;
  const AnimationClip* clip_;
  int state_;
  // Doubles, so that an idle loop is still smooth after hours.
  double time_;
  double previous_time_;
  bool started_ = false;       // has moved at all
  bool just_started_ = false;  // the latest Advance was the first move, which includes its starting moment
};

}  // namespace platform
