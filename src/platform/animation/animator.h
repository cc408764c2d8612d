#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/pose_writer.h"
#include "platform/scene/event.h"

namespace platform {

class View;

// Plays a state graph on its object and that object's descendants. Each frame, after timers and routines, it
// moves the graph on and rewrites everything its clips drive, so a bone bent in OnAfterFrame stays bent
// through the next physics steps and no longer.
//
// Disabling it, or deactivating its object, returns it to the first state and the default parameters. From
// then until the object is active again, parameters that are set are dropped.
class Animator : public Component {
 public:
  explicit Animator(StateGraphRef graph) : graph_(std::move(graph)), parameters_(graph_->defaults) {}
  // Plays one clip from the moment it is enabled.
  explicit Animator(AnimationRef clip) : Animator(GraphOf(std::move(clip))) {}

  enum class Culling {
    kAlwaysAnimate,
    kPauseWhenUnseen,  // does nothing at all while no camera sees any view at or below its object
  };

  float speed = 1;  // 0 freezes it
  bool unscaled_time = false;
  Culling culling = Culling::kAlwaysAnimate;
  // Whether clips' root motion moves the object. When `take_root_motion` is set, that is given each frame's
  // displacement in the world instead, and the object stays where it is.
  bool apply_root_motion = false;
  std::function<void(Vec3)> take_root_motion;

  // Raised with the name of each event that a playing clip passes, once the pose is written.
  Event<std::string_view> event_passed;
  // The same for one name.
  void OnEvent(std::string name, const Tracked& owner, std::function<void()> call);

  // See Parameters.
  int GetInt(std::string_view name) const { return parameters_.GetInt(name); }
  float GetFloat(std::string_view name) const { return parameters_.GetFloat(name); }
  bool GetBool(std::string_view name) const { return parameters_.GetBool(name); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  // Moves the value toward `target`, by about two thirds of the gap in every `damp_seconds`.
  void DampFloat(std::string_view name, float target, float damp_seconds, float elapsed_seconds);

  // During a transition, the state that is being left.
  StateInfo Current() const { return Machine().Current().Info(); }
  // The state that is being entered; its name is empty outside a transition.
  StateInfo Next() const;
  bool InTransition() const { return Machine().Next().has_value(); }
  // From 0 to 1 during a transition, otherwise 0.
  float TransitionProgress() const { return Machine().Progress(); }

  // Go to a state whatever the graph's transitions say. An unknown name is logged and changes nothing.
  void Play(std::string_view state, float normalized_time = 0) { CrossFade(state, 0, normalized_time); }
  void CrossFade(std::string_view state, float seconds, float normalized_time = 0);
  // Writes the present pose without waiting for the frame, for a portrait.
  void WritePose() { pose_.Write(object(), Machine()); }

  // The seconds that a state lasts, once through; 0 for an unknown one.
  float LengthOf(std::string_view state) const;
  const StateGraph& Graph() const { return *graph_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  void Animate();
  bool IsSeen();
  void MoveRoot(const RootStep& step);
  StateMachine& Machine() const;

  StateGraphRef graph_;
  Parameters parameters_;
  mutable std::optional<StateMachine> machine_;  // made when first needed, since that makes a clip
  PoseWriter pose_;
  std::vector<Handle<View>> views_;
  bool was_disabled_ = false;
};

}  // namespace platform
