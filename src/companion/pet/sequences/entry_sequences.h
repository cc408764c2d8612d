#pragma once

// Sequences for the pet's arrival. The pet announces that before their first frame, so they listen from the
// moment they are created. A scene needs one of the two that walk, or its hub never appears.

#include "companion/pet/sequences/action_sequence.h"
#include "companion/pet/sequences/rig_shake.h"

namespace companion {

// Listens to MovePrologue, and nothing stops it.
class PrologueSequence : public ActionSequence {
 public:
  void OnCreate() override;
  void OnStart() override {}
};

// Timed sounds and, with IsTweenMove, the walk to the parent's origin. Its code must be set to kPrologueCode.
class MoveItemsPrologue : public PrologueSequence {
 public:
  bool IsTweenMove = false;
  // Where the walk begins.
  platform::Handle<platform::Object> StartPos;
  Waypoints PathSet;
  float DelayTweenTime = 0;
  float DurationTime = 1;

  void HandleMoveComplete(int code) override;

 private:
  void Begin() override;
  void HideChildItem() override;
};

// Shakes the camera's rig and plays timed sounds, at every prologue.
class MoveItemsCamera : public PrologueSequence, public RigShake {
 public:
  bool IsShakeCamera = true;

  void HandleMoveComplete(int) override { Begin(); }

 private:
  void Begin() override;
  platform::Routine Shake();

  platform::RoutineId shake_{};
};

// The raptor's run from where it stands to its idle pose, once in a scene.
class MoveRaptorPrologue : public platform::Component {
 public:
  platform::Handle<PlayerAniController> PlayerControl;
  platform::Handle<platform::Object> PlayerTrans;
  platform::Handle<platform::Animator> animator;
  Waypoints Path;
  float MoveTime = 10;
  bool IsMove = false;

  void HandleMoveComplete(int code);

  void OnCreate() override;

 private:
  void HideChildItem();
  void Delay();
};

}  // namespace companion
