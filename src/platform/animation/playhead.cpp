/*
 * Keeps a state's clock in times through its clip. Advance stores the old reading beside the new
 * one, and events, waiting transitions and root motion are worked out from that pair, so they
 * describe the latest Advance.
 */
#include "platform/animation/playhead.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kShortestState = 1e-3f;
// Thirty frames of 1/30 s must count as a whole second, however the floats round.
constexpr double kSlack = 1e-5;

}  // namespace

Playhead::Playhead(const StateGraph& graph, int state, float normalized_time)
    : node_(&graph.nodes_[state]),
      clip_(&graph.ClipOf(state)),
      state_(state),
      time_(normalized_time),
      previous_time_(normalized_time) {}

void Playhead::Advance(float seconds, std::vector<std::string_view>& events) {
  previous_time_ = time_;
  just_started_ = false;
  // Both readings are equal by now, so a frozen step passes no events and carries no root motion.
  if (seconds <= 0) return;
  time_ += seconds / Length();
  just_started_ = !started_;
  started_ = true;

  for (const AnimationEvent& event : clip_->events) {
    const float phase = event.time / clip_->length;
    if (Passed(node_->reversed_ ? 1 - phase : phase)) events.push_back(event.name);
  }
  for (const AnimationEvent& event : node_->events_) {
    if (Passed(event.time)) events.push_back(event.name);
  }
}

bool Playhead::Passed(float phase) const {
  // Both ends shift by the same slack, so successive steps neither miss nor repeat a moment. The
  // first move starts a little earlier to take in an event at its starting time. In a loop, going
  // from 0.9 to 1.3 past phase 0.2 gives 0.7 and 1.1, and the change of whole number marks the
  // pass.
  const double from = previous_time_ + (just_started_ ? -kSlack : kSlack) - phase;
  const double to = time_ + kSlack - phase;
  // Without the test for 0, the first move of a loop would count an event at phase 1 as passed.
  return to >= 0 && (Loops() ? std::floor(to) > std::floor(from) : from < 0);
}

bool Playhead::Reached(float normalized_time) const {
  // A loop may leave just in the step that passes the moment, a one-shot state at any time after
  // it.
  return Loops() ? Passed(normalized_time) : time_ + kSlack >= normalized_time;
}

RootStep Playhead::LatestRootStep() const {
  if (clip_->root_travel.Empty() && clip_->root_turn.Empty()) return {};
  const auto travel = [&](double phase) {
    return clip_->root_travel.Empty() ? Vec3(0) : clip_->root_travel.At(SecondsAt(phase));
  };
  const auto turn = [&](double phase) {
    return clip_->root_turn.Empty() ? 0 : clip_->root_turn.At(SecondsAt(phase));
  };
  RootStep step;
  // One stretch for each time through the clip that the step touches.
  const double first_lap = Loops() ? std::floor(previous_time_) : 0;
  const double last_lap = Loops() ? std::floor(time_) : 0;
  // A step from 0.9 to 1.2 is taken as 0.9 to 1 and then 0 to 0.2, as subtracting across the wrap
  // would carry the figure backwards.
  for (double lap = first_lap; lap <= last_lap; ++lap) {
    const double from = std::clamp(previous_time_ - lap, 0.0, 1.0);
    const double to = std::clamp(time_ - lap, 0.0, 1.0);
    // Travel is stored in the space of the clip's time 0. Taking off the turn at `from` and adding
    // the turn made so far in this step brings it into the figure's space, so step.turn must
    // change afterwards.
    step.travel += Euler(0, step.turn - turn(from), 0) * (travel(to) - travel(from));
    step.turn += turn(to) - turn(from);
  }
  return step;
}

float Playhead::SecondsAt(double phase) const {
  return static_cast<float>(node_->reversed_ ? 1 - phase : phase) * clip_->length;
}

float Playhead::ClipSeconds() const {
  return SecondsAt(Loops() ? time_ - std::floor(time_) : std::min(time_, 1.0));
}

// A 2-second clip at speed 4 lasts 0.5 seconds. The lower bound keeps Advance from dividing by 0.
float Playhead::Length() const { return std::max(clip_->length / node_->speed_, kShortestState); }

StateInfo Playhead::Info() const { return {node_->name_, node_->tag_, static_cast<float>(time_), Length()}; }

}  // namespace platform
