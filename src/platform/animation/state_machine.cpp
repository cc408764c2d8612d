/*
 * Steps the playing state, and during a fade also the one being entered, and decides when to move
 * on. Advance moves the clocks, then ends a fade that is complete, then looks for a transition, so
 * a state whose fade ends in this frame can be left in the same frame. During a fade next_ holds
 * the state being entered; Enter sets it only with a blend length above 0, which keeps Progress
 * from dividing by zero.
 */
#include "platform/animation/state_machine.h"

#include <algorithm>

namespace platform {

void StateMachine::Advance(float seconds, Parameters& parameters, std::vector<std::string_view>& events) {
  current_.Advance(seconds, events);
  root_step_ = current_.LatestRootStep();
  if (next_) {
    next_->Advance(seconds, events);
    // The cap makes the exact comparison below reliable: steps of 0.1 s in a blend of 0.15 s give
    // 0.1, then 0.15.
    blended_seconds_ = std::min(blended_seconds_ + seconds, blend_seconds_);
    const RootStep incoming = next_->LatestRootStep();
    root_step_ = {Interpolate(root_step_.travel, incoming.travel, Progress()),
                  Interpolate(root_step_.turn, incoming.turn, Progress())};
    if (blended_seconds_ == blend_seconds_) {
      current_ = *next_;
      next_.reset();
      interrupted_ = false;
    }
  }
  if (TakeFirst(graph_->leaving_any_, parameters) || next_) return;
  TakeFirst(graph_->leaving_[current_.State()], parameters);
}

void StateMachine::Enter(int state, float blend_seconds, float normalized_time) {
  const Playhead entered(*graph_, state, normalized_time);
  ++entries_;
  // Has to be worked out while next_ still tells whether a fade was running.
  interrupted_ = next_ && blend_seconds > 0;
  if (blend_seconds <= 0) {
    current_ = entered;
    next_.reset();
    return;
  }
  if (next_) current_ = *next_;
  next_ = entered;
  blend_seconds_ = blend_seconds;
  blended_seconds_ = 0;
}

bool StateMachine::TakeFirst(const std::vector<size_t>& candidates, Parameters& parameters) {
  for (const size_t index : candidates) {
    const StateGraph::Transition& transition = graph_->transitions_[index];
    if (!Holds(transition, parameters)) continue;
    for (const std::string& trigger : transition.triggers_) parameters.ResetTrigger(trigger);
    const float length = Playhead(*graph_, transition.target_).Info().length;
    Enter(transition.target_, transition.blend_seconds_ + transition.blend_share_ * length);
    return true;
  }
  return false;
}

bool StateMachine::Holds(const StateGraph::Transition& transition, const Parameters& parameters) const {
  // During a fade the state being entered is the one that counts, for restarts and exit times
  // alike.
  const Playhead& leading = next_ ? *next_ : current_;
  if (transition.from_any_ && !transition.may_restart_ && transition.target_ == leading.State()) return false;
  if (transition.exit_time_ && !leading.Reached(*transition.exit_time_)) return false;
  return std::ranges::all_of(transition.triggers_, [&](auto& name) { return parameters.GetBool(name); }) &&
         std::ranges::all_of(transition.conditions_, [&](auto& condition) { return condition(parameters); });
}

}  // namespace platform
