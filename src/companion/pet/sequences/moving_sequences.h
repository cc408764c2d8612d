#pragma once

// Sequences that carry the pet or a prop somewhere, or send the camera on a flight that timers steer.

#include "companion/pet/sequences/action_sequence.h"

namespace companion {

// What three of them share: a flight to `Movetarget` and back.
class TimedFlight : public ActionSequence {
 public:
  platform::Handle<platform::Object> Movetarget;
  float DelayTime = 0;       // from the start to the flight
  float MoveCameraTime = 1;  // of the way out
  float DelayBackTime = 0;   // from the flight's start to the return

 protected:
  void ScheduleFlight();
  virtual void MoveCamera();
  virtual void MoveCameraBack() = 0;
  bool IsUnderWay() const override { return IsMove || IsPropVisible(); }
};

// A prop and timed sounds and, if wanted, a camera flight that a background follows. MoveTime ends it even in
// mid-flight, and leaves the camera where it is.
class MoveItems2 : public TimedFlight {
 public:
  bool IsDelayShow = false;
  float DelayShowTime = 0;
  bool IsCameraMove = false;
  float MoveCameraBackTime = 1;
  // The camera's return ends it.
  bool IsHideAfterMove = true;

  platform::Handle<platform::Object> BGTrans;
  bool IsBGMove = false;
  platform::Vec3 MoveBGPos;
  // Only together with IsBGMove.
  bool IsBGScale = false;
  platform::Vec3 ScaleBGSize{1};

 private:
  void Capture() override;
  void Begin() override;
  void MoveCamera() override;
  void MoveCameraBack() override;
  void HideChildItem() override;
  void EntryStop() override;
  void MoveBackground(platform::Vec3 position, platform::Vec3 scale, float seconds);

  platform::Vec3 DefaultBGPos, DefaultBGSize;
};

// A prop and timed sounds, while the object that holds the pet flies instead of the camera.
class MovePlayer : public TimedFlight {
 public:
  platform::Handle<platform::Object> PlayerParent;
  float MoveCameraBackTime = 1;

 private:
  platform::Object& Flier() const override { return *PlayerParent; }
  void Begin() override;
  void MoveCameraBack() override { EndAfter(FlyBack(MoveCameraBackTime)); }
  void EntryStop() override;
};

// A prop that travels along a path, with timed sounds and, if wanted, a camera flight.
class MoveItemsTween : public TimedFlight {
 public:
  Waypoints PathSet;
  float DelayTweenTime = 0;
  float DurationTime = 1;
  // The prop is hidden at the end, and starts each run from its first place.
  bool IsHideAfterEnd = false;
  bool IsCameraMove = false;

 private:
  void Capture() override;
  void Begin() override;
  void MoveCameraBack() override { EndAfter(FlyBack(MoveCameraTime)); }
  void HideChildItem() override;
  void EntryStop() override;
  void InterruptStop(int code) override;
  void StopFlight();

  platform::Vec3 StartIdlePos;
};

// Lifts the pet during big actions 2 and 3, whatever its own code, and lowers it on any other.
class MoveItemPte : public ActionSequence {
 public:
  platform::Handle<platform::Object> PlayerTrans;
  // Only their heights count.
  platform::Vec3 ActionPos_2, ActionPos_3;
  // Seconds until it comes down again, for actions 1 (unused) to 3.
  std::array<float, 3> ActionTime{};

  void HandleMoveComplete(int code) override;

 private:
  void Capture() override { DefaultPos = PlayerTrans->Position(); }
  void Begin() override {}
  void RiseTo(float height);

  platform::Vec3 DefaultPos;
};

}  // namespace companion
