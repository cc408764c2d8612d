#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/parameters.h"

namespace platform {

// A test of the parameters. Any function will do; the usual ones follow.
using Condition = std::function<bool(const Parameters&)>;
Condition Equals(std::string parameter, int value);
Condition Differs(std::string parameter, int value);
Condition Above(std::string parameter, float value);
Condition Below(std::string parameter, float value);
Condition IsTrue(std::string parameter);
Condition IsFalse(std::string parameter);

// What an animator can play and when it moves on. Build one, Share() it, and give it to any number of
// animators. The first state is the one they start in.
//
//   StateGraph graph;
//   graph.State("Idle", idle).Tag("Idle");
//   graph.State("Walk", [] { return BakeWalk(); });  // baked when first entered
//   graph.State("Roar", roar).Event(0.3f, "Sound");
//   graph.From("Idle").To("Walk").When(Equals("Move", 1));
//   graph.From("Walk").To("Idle").When(Equals("Move", 0)).Blend(0.3f);
//   graph.FromAny().To("Roar").On("Roar");
//   graph.From("Roar").To("Idle").AtEnd();
//   object.Add<Animator>(Share(std::move(graph)));
//
// Each frame an animator takes at most one transition: the first that holds, in the order they were added,
// those from any state first. While it blends, only those from any state can interrupt it.
class StateGraph {
 public:
  // A clip being played. Its setters return it, for chaining.
  class Node {
   public:
    // A label that several states may share.
    Node& Tag(std::string tag);
    // Scales the clip's pace; above 0.
    Node& Speed(float factor);
    // Plays the clip from its end to its start. Normalised time still counts up.
    Node& Reversed();
    // Overrides the clip's own choice.
    Node& Loops(bool loops = true);
    // An event besides the clip's own, at a normalised time from 0 to 1.
    Node& Event(float normalized_time, std::string name);

   private:
    friend class StateGraph;
    friend class Playhead;

    std::string name_;
    std::string tag_;
    float speed_ = 1;
    bool reversed_ = false;
    std::optional<bool> loops_;
    std::vector<AnimationEvent> events_;  // in normalised time
    mutable AnimationMaker make_clip_;
    mutable AnimationRef clip_;
  };

  // A way from some states to another. With no When, On or AtEnd it is taken at once.
  class Transition {
   public:
    Transition& To(std::string state);
    // Every condition must hold.
    Transition& When(Condition condition);
    // The trigger must be set, and is cleared by the transition.
    Transition& On(std::string trigger);
    // Waits for a normalised time: a one-shot state may leave from then on, a loop each time it passes it.
    Transition& AtEnd(float normalized_time = 1);
    // The length of the cross-fade, 0.15 s unless set. With 0 the state changes within the frame.
    Transition& Blend(float seconds);
    // The same as a share of the length of the state that is entered.
    Transition& BlendShare(float share);
    // Lets a transition from any state restart its own target, which it otherwise leaves alone.
    Transition& MayRestart();

   private:
    friend class StateGraph;
    friend class StateMachine;

    std::vector<std::string> from_;
    bool from_any_ = false;
    std::string to_;
    int target_ = -1;
    std::vector<Condition> conditions_;
    std::vector<std::string> triggers_;
    std::optional<float> exit_time_;
    float blend_seconds_ = 0.15f;
    float blend_share_ = 0;
    bool may_restart_ = false;
  };

  // With no clip, a state shows the rest pose and lasts a second.
  Node& State(std::string name, AnimationRef clip = nullptr);
  Node& State(std::string name, AnimationMaker make_clip);

  // States may be named before they are added.
  Transition& From(std::string state);
  Transition& FromEach(std::vector<std::string> states);
  Transition& FromAny();

  // The parameters that an animator starts with, where 0 will not do.
  Parameters defaults;

  // The index of a state, counting in the order they were added, or -1.
  int Find(std::string_view state) const;
  int StateCount() const { return static_cast<int>(nodes_.size()); }
  const std::string& NameOf(int state) const;
  // Makes the clip if nobody has needed it yet. Main thread only.
  const AnimationClip& ClipOf(int state) const;

 private:
  friend class Playhead;
  friend class StateMachine;
  friend std::shared_ptr<const StateGraph> Share(StateGraph graph);

  void Link();

  std::deque<Node> nodes_;  // deques, so that the references handed out stay good
  std::deque<Transition> transitions_;
  std::vector<std::vector<size_t>> leaving_;  // for each state, indices into transitions_
  std::vector<size_t> leaving_any_;
};

using StateGraphRef = std::shared_ptr<const StateGraph>;

// Finishes a graph. A transition that names a state the graph lacks is logged as an error and dropped.
StateGraphRef Share(StateGraph graph);

// A graph of one state, named as its clip: for a thing that only sways or spins.
StateGraphRef GraphOf(AnimationRef clip);

}  // namespace platform
