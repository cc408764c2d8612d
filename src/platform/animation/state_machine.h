#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/playhead.h"

namespace platform {

// One walk through a state graph: which states play and how they are mixed. It knows nothing of the scene;
// Animator gives it a body.
class StateMachine {
 public:
  explicit StateMachine(const StateGraph& graph) : graph_(&graph), current_(graph, 0) {}

  // Moves the clocks on, then takes at most one transition. Appends the events passed to `events`.
  void Advance(float seconds, Parameters& parameters, std::vector<std::string_view>& events);

  // Goes to a state, fading over `blend_seconds` when that is above 0.
  void Enter(int state, float blend_seconds, float normalized_time = 0);

  const Playhead& Current() const { return current_; }
  // Empty outside a transition.
  const std::optional<Playhead>& Next() const { return next_; }
  // From 0 to 1 during a transition, otherwise 0.
  float Progress() const { return next_ ? blended_seconds_ / blend_seconds_ : 0; }
  // The transition cut another short, so it must fade from the mixed pose last shown.
  bool Interrupted() const { return interrupted_; }
  // Counts the states entered, so that a caller can tell one transition from the next.
  unsigned Entries() const { return entries_; }
  const RootStep& LatestRootStep() const { return root_step_; }

 private:
  bool TakeFirst(const std::vector<size_t>& candidates, Parameters& parameters);
  bool Holds(const StateGraph::Transition& transition, const Parameters& parameters) const;

  const StateGraph* graph_;
  Playhead current_;
  std::optional<Playhead> next_;
  float blend_seconds_ = 0;
  float blended_seconds_ = 0;
  bool interrupted_ = false;
  unsigned entries_ = 0;
  RootStep root_step_;
};

}  // namespace platform
