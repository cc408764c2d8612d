/*
 * Builds the graph of states and transitions that a StateMachine walks. The setters only record
 * names, conditions and times; Share then runs Link, which turns the names into indices and sorts
 * the transitions into one list for each state and one for those from any state. StateMachine
 * picks its candidates from these lists, so a graph has to go through Share before use. After that
 * it is const, apart from the clips, which ClipOf makes on demand and keeps in mutable fields.
 */
#include "platform/animation/state_graph.h"

#include <utility>

#include "platform/device/log.h"

namespace platform {

Condition Equals(std::string parameter, int value) {
  return [name = std::move(parameter), value](const Parameters& p) { return p.GetInt(name) == value; };
}

Condition Differs(std::string parameter, int value) {
  return [name = std::move(parameter), value](const Parameters& p) { return p.GetInt(name) != value; };
}

Condition Above(std::string parameter, float value) {
  return [name = std::move(parameter), value](const Parameters& p) { return p.GetFloat(name) > value; };
}

Condition Below(std::string parameter, float value) {
  return [name = std::move(parameter), value](const Parameters& p) { return p.GetFloat(name) < value; };
}

Condition IsTrue(std::string parameter) {
  return [name = std::move(parameter)](const Parameters& p) { return p.GetBool(name); };
}

Condition IsFalse(std::string parameter) {
  return [name = std::move(parameter)](const Parameters& p) { return !p.GetBool(name); };
}

StateGraph::Node& StateGraph::Node::Tag(std::string tag) {
  tag_ = std::move(tag);
  return *this;
}

StateGraph::Node& StateGraph::Node::Speed(float factor) {
  speed_ = factor;
  return *this;
}

StateGraph::Node& StateGraph::Node::Reversed() {
  reversed_ = true;
  return *this;
}

StateGraph::Node& StateGraph::Node::Loops(bool loops) {
  loops_ = loops;
  return *this;
}

StateGraph::Node& StateGraph::Node::Event(float normalized_time, std::string name) {
  events_.push_back({normalized_time, std::move(name)});
  return *this;
}

StateGraph::Transition& StateGraph::Transition::To(std::string state) {
  to_ = std::move(state);
  return *this;
}

StateGraph::Transition& StateGraph::Transition::When(Condition condition) {
  conditions_.push_back(std::move(condition));
  return *this;
}

StateGraph::Transition& StateGraph::Transition::On(std::string trigger) {
  triggers_.push_back(std::move(trigger));
  return *this;
}

StateGraph::Transition& StateGraph::Transition::AtEnd(float normalized_time) {
  exit_time_ = normalized_time;
  return *this;
}

StateGraph::Transition& StateGraph::Transition::Blend(float seconds) {
  // StateMachine adds the two blend lengths, so each setter clears the other and the last call
  // wins: Blend(0.3f) and then BlendShare(0.5f) into a state of 2 s gives 0 + 0.5 * 2 = 1 s.
  blend_seconds_ = seconds;
  blend_share_ = 0;
  return *this;
}

StateGraph::Transition& StateGraph::Transition::BlendShare(float share) {
  blend_seconds_ = 0;
  blend_share_ = share;
  return *this;
}

// Matters only for transitions from any state; the others can lead back to their own state without
// it.
StateGraph::Transition& StateGraph::Transition::MayRestart() {
  may_restart_ = true;
  return *this;
}

StateGraph::Node& StateGraph::State(std::string name, AnimationRef clip) {
  Node& node = nodes_.emplace_back();
  node.name_ = std::move(name);
  node.clip_ = std::move(clip);
  return node;
}

StateGraph::Node& StateGraph::State(std::string name, AnimationMaker make_clip) {
  Node& node = State(std::move(name));
  node.make_clip_ = std::move(make_clip);
  return node;
}

StateGraph::Transition& StateGraph::From(std::string state) { return FromEach({std::move(state)}); }

StateGraph::Transition& StateGraph::FromEach(std::vector<std::string> states) {
  Transition& transition = transitions_.emplace_back();
  transition.from_ = std::move(states);
  return transition;
}

StateGraph::Transition& StateGraph::FromAny() {
  Transition& transition = transitions_.emplace_back();
  transition.from_any_ = true;
  return transition;
}

// With duplicate names the first state added wins.
int StateGraph::Find(std::string_view state) const {
  for (int i = 0; i < StateCount(); ++i) {
    if (NameOf(i) == state) return i;
  }
  return -1;
}

const std::string& StateGraph::NameOf(int state) const { return nodes_[state].name_; }

const AnimationClip& StateGraph::ClipOf(int state) const {
  const Node& node = nodes_[state];
  if (node.clip_) return *node.clip_;
  // The maker is emptied before it is called, so it runs at most once. If it returns null, the
  // next line supplies an empty clip. Either result is stored, which keeps the address steady for
  // PoseWriter, whose bindings are keyed by it.
  if (node.make_clip_) node.clip_ = std::exchange(node.make_clip_, nullptr)();
  if (!node.clip_) node.clip_ = Share(AnimationClip{.name = node.name_});
  return *node.clip_;
}

void StateGraph::Link() {
  // A StateMachine starts in state 0, so there must be one.
  if (nodes_.empty()) State("");
  const auto find = [this](const std::string& name) {
    const int state = Find(name);
    if (state < 0) LogError("An animation transition names the unknown state \"{}\"", name);
    return state;
  };
  leaving_.assign(nodes_.size(), {});
  leaving_any_.clear();
  for (size_t i = 0; i < transitions_.size(); ++i) {
    Transition& transition = transitions_[i];
    transition.target_ = find(transition.to_);
    // Left out of the lists, the transition is never a candidate, so its target of -1 cannot reach
    // Enter.
    if (transition.target_ < 0) continue;
    if (transition.from_any_) leaving_any_.push_back(i);
    for (const std::string& name : transition.from_) {
      // An unknown source costs only that source; the others still get the transition. Indices are
      // pushed in rising order, which keeps the order in which transitions were added.
      if (const int state = find(name); state >= 0) leaving_[state].push_back(i);
    }
  }
}

StateGraphRef Share(StateGraph graph) {
  // Link stores indices, not pointers, so they still hold after the move.
  graph.Link();
  return std::make_shared<const StateGraph>(std::move(graph));
}

StateGraphRef GraphOf(AnimationRef clip) {
  StateGraph graph;
  graph.State(clip->name, clip);
  return Share(std::move(graph));
}

}  // namespace platform
