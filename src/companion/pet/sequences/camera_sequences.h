#pragma once

// Sequences that frame a reaction with the main camera. All but the shake take it over from its rest pose.

#include "companion/pet/sequences/action_sequence.h"
#include "companion/pet/sequences/rig_shake.h"

namespace companion {

// What three of them share: a flight to `MoveTarget` and back, all of whose tweens are made at the start.
class PlannedFlight : public ActionSequence {
 public:
  platform::Handle<platform::Object> MoveTarget;
  float MoveCameraTime = 1;
  float BackDelayTime = 0;
  float BackCameraTime = 1;

 protected:
  PlannedFlight() : ActionSequence(1) {}

  // Also shows the prop and starts the timed sounds. Both moments count from now; the return ends the
  // sequence.
  void Fly(float out_at, float back_at);
  void EntryStop() override;
};

// Flies at once, and returns BackDelayTime after it has arrived.
class MoveItemArchOne : public PlannedFlight {
 private:
  void Begin() override { Fly(0, MoveCameraTime + BackDelayTime); }
};

// Returns BackDelayTime after the start. When interrupted, it lets the camera finish.
class MoveItemMengTwo : public PlannedFlight {
 public:
  float DelayMoveCamera = 0;

 private:
  void Begin() override { Fly(DelayMoveCamera, BackDelayTime); }
  void InterruptStop(int) override { Halt(); }
};

// The same with a prop, and a jolt of the camera at kJoltTime.
class MoveItemWooThree : public PlannedFlight {
 public:
  static constexpr float kJoltTime = 11.05f;

  float MoveCameraDelay = 0;

 private:
  void Begin() override;
  void InterruptStop(int) override { ActionSequence::EntryStop(); }
};

// Tips the camera on to its side, pushes it to MoveTarget's z, and rights it again. Meanwhile a background,
// if there is one, is enlarged to fill the turned picture.
class MoveItemSmiTwo : public ActionSequence {
 public:
  static constexpr float kTipTime = 1.5f, kPushTime = 5, kRightingTime = 6.15f, kRetreatTime = 6.5f;

  MoveItemSmiTwo() : ActionSequence(1) {}

  platform::Handle<platform::Object> MoveTarget, BG;

 private:
  void Begin() override;
  void HideChildItem() override;
  void EntryStop() override;
  void InterruptStop(int) override;
  void SetBG();
  void ResumeBG();
};

// What four of them share: a move and a return at fixed times, which then ends the sequence.
class FixedFlight : public ActionSequence {
 protected:
  // `stay` counts from the move's start.
  void Schedule(float delay, float stay);
  virtual void MoveCamera() = 0;
  virtual platform::Tween MoveCameraBack() = 0;
};

// To a viewpoint after 0.2 s, and home by 7.7 s.
class MoveItemsSpi : public FixedFlight {
 public:
  platform::Handle<platform::Object> TargetPoint;

 private:
  void Begin() override;
  void MoveCamera() override;
  platform::Tween MoveCameraBack() override;
  void EntryStop() override;
};

// A fixed flight with a prop. An interruption leaves the camera for the next sequence to reset.
class PropFlight : public FixedFlight {
 protected:
  void EntryStop() override;
  void InterruptStop(int) override { ActionSequence::EntryStop(); }
  bool IsUnderWay() const override { return IsPropVisible(); }
};

// Left, up and nearer after 0.5 s, and home by 8.5 s. Its two clips play in turn from 3 s.
class MoveItemsAppleTree : public PropFlight {
 private:
  void Begin() override;
  void MoveCamera() override;
  platform::Tween MoveCameraBack() override;
  void PlayerAudio();
};

// Straight ahead after 2.3 s, and home by 9.8 s.
class MoveItemsTree : public PropFlight {
 private:
  void Begin() override;
  void MoveCamera() override;
  platform::Tween MoveCameraBack() override;
};

// Left and up after 0.2 s, and home by 9.7 s, while the pet blinks four times in wonder.
class MoveItemsThree : public FixedFlight {
 public:
  platform::Handle<PetEyes> render, EyeSet;

 private:
  void Begin() override;
  void MoveCamera() override;
  platform::Tween MoveCameraBack() override;
  void HideChildItem() override;
  void EntryStop() override { CancelTimers(); }
  void InterruptStop(int) override;
  platform::Routine EyesSet();
};

// Shakes the camera's rig after a delay.
class MoveCameraShake : public ActionSequence, public RigShake {
 public:
  float DelayTime = 0;

 private:
  void Capture() override { mCurPos = CameraSet->Position(); }
  void Begin() override { Run(Shake(DelayTime)); }
  void EntryStop() override;
  platform::Routine Shake(float delay);
};

}  // namespace companion
