#pragma once

#include <vector>

#include "companion/pet/player_ani_controller.h"
#include "platform/animation/tween.h"

namespace companion {

// World positions, which a path passes after the place where it starts.
using Waypoints = std::vector<platform::Vec3>;

// The base of everything that happens round one of the pet's reactions: props, sounds, camera moves, paths.
// A sequence starts when the pet announces its code, is never restarted while it runs, and stops on any other
// code. Each kind is a short recipe of the protected steps below, and uses only the fields that it needs.
class ActionSequence : public platform::Component {
 public:
  // Unless set, the scene's one pet.
  platform::Handle<PlayerAniController> playerControl;
  int CurrentAniType;
  // Whether it is running.
  bool IsMove = false;
  // Seconds until a timer ends it.
  float MoveTime = 10;
  // Clip i takes over the pet's voice ClipTime[i] seconds after the start.
  std::vector<platform::Clip> Clips;
  std::vector<float> ClipTime;
  // The prop, and its animator with the triggers "Play" and "Stop".
  platform::Handle<platform::Object> ChildItem;
  platform::Handle<platform::Animator> ChildAni;

  virtual void HandleMoveComplete(int code);

  void OnCreate() override;
  void OnStart() override;

 protected:
  explicit ActionSequence(int default_code = 4) : CurrentAniType(default_code) {}

  // The recipe. IsMove is already set for Begin, and already cleared for the two stops.
  virtual void Begin() = 0;
  // The normal end.
  virtual void HideChildItem();
  // The pet enters anew.
  virtual void EntryStop();
  // Another reaction has begun while IsUnderWay.
  virtual void InterruptStop(int /*code*/) { EntryStop(); }
  virtual bool IsUnderWay() const { return IsMove; }
  // Before the first frame: notes the pose that resets return to. The main camera's, unless overridden.
  virtual void Capture();

  void Listen(PlayerAniController::EventHandler& event);
  // Cancels its timers and routines. Tweens and a sound that has begun go on.
  void Halt();
  void EndIn(float seconds);
  platform::Tween EndAfter(platform::Tween tween);

  void PlayTimedSounds();
  // Both take a missing clip for one that is silent and has no length.
  void PlayClip(size_t index);
  float ClipLength(size_t index) const;

  // These do nothing without a prop.
  void ShowProp();
  void HideProp();
  void TriggerProp(std::string_view trigger);
  bool IsPropVisible() const { return ChildItem && ChildItem->IsActive(); }

  // What resets and flights move.
  virtual platform::Object& Flier() const;
  // Both kill its tweens first.
  void ResetCamera();
  void ResetCameraPosition();
  // Both turn by Euler angles, and give the tween of the position.
  platform::Tween FlyTo(const platform::Object& viewpoint, float seconds);
  platform::Tween FlyBack(float seconds);

  platform::Vec3 StartPos;
  platform::Quat StartRot;

 private:
  platform::Routine PlaySound(platform::Clip sound, float seconds);
};

// The scene's main camera, which must exist.
platform::Object& MainCameraObject();

}  // namespace companion
