/*
 * Runs sequences in which a path, a timer or a camera flight decides the next step. Begin starts
 * the timers, MoveCamera flies out and books the return, and MoveCameraBack flies home. The stop
 * methods halt first and put things back afterwards. MoveItemPte stands apart and needs only one
 * timer and a height.
 */
#include "companion/pet/sequences/moving_sequences.h"

namespace companion {

using namespace platform;

void TimedFlight::ScheduleFlight() {
  After("MoveCamera", DelayTime, [this] { MoveCamera(); });
}

void TimedFlight::MoveCamera() {
  FlyTo(*Movetarget, MoveCameraTime);
  // The two delays add up: with DelayTime 2, MoveCameraTime 1 and DelayBackTime 3, the flight goes
  // out from second 2 to 3 and turns back at 5.
  After("MoveCameraBack", DelayBackTime, [this] { MoveCameraBack(); });
}

// MoveItems2

void MoveItems2::Capture() {
  if (IsCameraMove) TimedFlight::Capture();
  if (!BGTrans) return;
  DefaultBGPos = BGTrans->Position();
  DefaultBGSize = BGTrans->LocalScale();
}

void MoveItems2::Begin() {
  PlayTimedSounds();
  if (IsDelayShow) {
    After("DelayShowItems", DelayShowTime, [this] { ShowProp(); });
  } else {
    ShowProp();
  }
  EndIn(MoveTime);
  if (IsCameraMove) ScheduleFlight();
}

void MoveItems2::MoveCamera() {
  TimedFlight::MoveCamera();
  MoveBackground(MoveBGPos, ScaleBGSize, MoveCameraTime);
}

void MoveItems2::MoveCameraBack() {
  const Tween flight = FlyBack(MoveCameraBackTime);
  if (IsHideAfterMove) EndAfter(flight);
  MoveBackground(DefaultBGPos, DefaultBGSize, MoveCameraBackTime);
}

void MoveItems2::MoveBackground(Vec3 position, Vec3 scale, float seconds) {
  if (!IsBGMove || !BGTrans) return;
  TweenPosition(*BGTrans, position, seconds);
  if (IsBGScale) TweenScale(*BGTrans, scale, seconds);
}

void MoveItems2::HideChildItem() {
  Halt();
  TimedFlight::HideChildItem();
}

void MoveItems2::EntryStop() {
  TimedFlight::EntryStop();
  if (IsCameraMove) ResetCamera();
  if (!IsBGMove || !BGTrans) return;
  // A tween still running would overwrite the restored position and scale on its next step.
  KillTweens(*BGTrans);
  BGTrans->SetPosition(DefaultBGPos).SetLocalScale(DefaultBGSize);
}

// MovePlayer

void MovePlayer::Begin() {
  PlayTimedSounds();
  ShowProp();
  EndIn(MoveTime);
  ScheduleFlight();
}

void MovePlayer::EntryStop() {
  TimedFlight::EntryStop();
  ResetCamera();
}

// MoveItemsTween

void MoveItemsTween::Capture() {
  if (IsCameraMove) TimedFlight::Capture();
  if (IsHideAfterEnd) StartIdlePos = ChildItem->Position();
}

void MoveItemsTween::Begin() {
  PlayTimedSounds();
  // Capture fills StartIdlePos only if IsHideAfterEnd is already set by then, so switching the
  // flag on later would send the prop to the wrong place.
  if (IsHideAfterEnd) ChildItem->SetPosition(StartIdlePos);
  EndAfter(TweenPath(*ChildItem, PathSet, DurationTime, {.facing = PathOptions::Facing::kAheadYawOnly}))
      .Delay(DelayTweenTime)
      .Easing(Ease::kInOutCubic);
  ShowProp();
  EndIn(MoveTime);
  if (IsCameraMove) ScheduleFlight();
}

void MoveItemsTween::HideChildItem() {
  IsMove = false;
  if (IsHideAfterEnd) HideProp();
  playerControl->ResetPlayerIdlePos();
}

void MoveItemsTween::StopFlight() {
  Halt();
  if (IsCameraMove) ResetCamera();
}

void MoveItemsTween::EntryStop() {
  StopFlight();
  HideProp();
  KillTweens(*ChildItem);
}

void MoveItemsTween::InterruptStop(int) {
  StopFlight();
  if (!IsPropVisible()) return;
  if (IsHideAfterEnd) HideProp();
  KillTweens(*ChildItem);
}

// MoveItemPte

void MoveItemPte::HandleMoveComplete(int code) {
  // A descent left over from the previous action would otherwise pull the pet down in the middle
  // of this one.
  CancelTimers();
  if (code != 2 && code != 3) return RiseTo(DefaultPos.y);
  // Code 2 waits ActionTime[1] and code 3 waits ActionTime[2].
  After("ResetPos", ActionTime[code - 1], [this] { RiseTo(DefaultPos.y); });
  RiseTo(code == 2 ? ActionPos_2.y : ActionPos_3.y);
}

void MoveItemPte::RiseTo(float height) { TweenPosition(*PlayerTrans, Axis::kY, height, 1); }

}  // namespace companion
