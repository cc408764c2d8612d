/*
 * Reacts to the pet's move codes with sounds, camera shakes and walks along a path, and reports
 * the arrival through EnterScreenEnd. The prologue sequences hear MovePrologue through the Listen
 * call in OnCreate, while the raptor subscribes to MoveComplete itself. In both walks IsMove
 * blocks a second start, and the end of the path leads to HideChildItem.
 */
#include "companion/pet/sequences/entry_sequences.h"

namespace companion {

using namespace platform;

void PrologueSequence::OnCreate() {
  ActionSequence::OnCreate();
  Listen(playerControl->MovePrologue);
}

// MoveItemsPrologue

void MoveItemsPrologue::HandleMoveComplete(int code) {
  // Without IsTweenMove the flag stays false, so each matching code plays the sounds again.
  if (code == CurrentAniType && !IsMove) Begin();
}

void MoveItemsPrologue::Begin() {
  PlayTimedSounds();
  if (!IsTweenMove) return;
  IsMove = true;
  Object& pet = playerControl->object().SetPosition(StartPos->Position());
  EndAfter(TweenPath(pet, PathSet, DurationTime, {.facing = PathOptions::Facing::kAheadYawOnly}))
      .Delay(DelayTweenTime)
      .Easing(Ease::kLinear);
}

void MoveItemsPrologue::HideChildItem() {
  IsMove = false;
  playerControl->playerAni->SetTrigger("ExitPrologue");
  playerControl->object().SetLocalRotation(kNoRotation).SetLocalPosition({});
  playerControl->EnterScreenEnd();
}

// MoveItemsCamera

void MoveItemsCamera::Begin() {
  if (IsShakeCamera) {
    mCurPos = CameraSet->Position();
    Stop(shake_);
    shake_ = Run(Shake());
  }
  PlayTimedSounds();
}

Routine MoveItemsCamera::Shake() { co_await Jolt(); }

// MoveRaptorPrologue

void MoveRaptorPrologue::OnCreate() {
  PlayerControl->MoveComplete.Subscribe(*this,
                                        [this](PlayerAniController&, int code) { HandleMoveComplete(code); });
}

void MoveRaptorPrologue::HandleMoveComplete(int code) {
  // IsMove is not cleared at the end of the run, so later entry codes are ignored.
  if (code != kEntryCode || IsMove) return;
  IsMove = true;
  KillTweens(*PlayerTrans);
  TweenPath(*PlayerTrans, Path, MoveTime, {.subdivisions = 8, .facing = PathOptions::Facing::kAhead})
      .OnComplete(*this, [this] { HideChildItem(); });
}

void MoveRaptorPrologue::HideChildItem() {
  PlayerTrans->SetRotation(kNoRotation);
  animator->SetTrigger("EnterIdle");
  PlayerControl->ResetPlayerIdlePos();
  After("Delay", 0.5f, [this] { Delay(); });
}

void MoveRaptorPrologue::Delay() {
  animator->apply_root_motion = true;
  PlayerControl->EnterScreenEnd();
}

}  // namespace companion
