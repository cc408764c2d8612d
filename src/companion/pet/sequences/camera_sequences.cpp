/*
 * Takes the main camera out and home again in two ways. The planned flights and MoveItemSmiTwo
 * queue all their camera tweens at the start, with delays, so the camera still finishes its course
 * after a Halt. The fixed flights chain timers and make the return tween only when its moment
 * comes, so after a Halt during the stay a reset has to bring the camera home. Each recipe but the
 * shake resets the camera before moving it, which also kills the tweens of an earlier sequence.
 */
#include "companion/pet/sequences/camera_sequences.h"

namespace companion {

using namespace platform;

namespace {

constexpr float kGlideSeconds = 1.5f;
constexpr int kBlinkShape = 9;

}  // namespace

// Planned flights.

void PlannedFlight::Fly(float out_at, float back_at) {
  ShowProp();
  ResetCamera();
  TweenPosition(Flier(), MoveTarget->Position(), MoveCameraTime).Delay(out_at);
  TweenRotation(Flier(), MoveTarget->Rotation(), MoveCameraTime).Delay(out_at);
  TweenPosition(Flier(), StartPos, BackCameraTime).Delay(back_at);
  // With the default times in MoveItemArchOne, the camera arrives at 1 s, leaves at once, and this
  // tween ends the sequence at 2 s.
  EndAfter(TweenRotation(Flier(), StartRot, BackCameraTime)).Delay(back_at);
  PlayTimedSounds();
}

void PlannedFlight::EntryStop() {
  ResetCamera();
  ActionSequence::EntryStop();
}

void MoveItemWooThree::Begin() {
  Fly(MoveCameraDelay, BackDelayTime);
  // Made after Fly, whose reset would kill it.
  TweenShake(Flier(), 0.4f, {.strength = 1, .vibrations = 10, .randomness = 90}).Delay(kJoltTime);
}

// MoveItemSmiTwo

void MoveItemSmiTwo::Begin() {
  ResetCamera();
  ResumeBG();
  TweenLocalEuler(Flier(), {0, 0, -90}, 0.5f).Delay(kTipTime);
  // The righting lasts from 6.15 to 6.45 s, so the camera is level before it retreats at 6.5 s.
  TweenRotation(Flier(), StartRot, 0.3f).Delay(kRightingTime);
  TweenPosition(Flier(), Axis::kZ, MoveTarget->Position().z, 0.2f).Delay(kPushTime);
  TweenPosition(Flier(), Axis::kZ, StartPos.z, 2).Delay(kRetreatTime);
  EndIn(MoveTime);
  After("SetBG", kTipTime, [this] { SetBG(); });
  After("ResumeBG", kRightingTime, [this] { ResumeBG(); });
}

void MoveItemSmiTwo::SetBG() {
  if (BG) BG->SetLocalScale(12);
}

void MoveItemSmiTwo::ResumeBG() {
  if (BG) BG->SetLocalScale(9.5f);
}

void MoveItemSmiTwo::HideChildItem() {
  ResumeBG();
  IsMove = false;
}

void MoveItemSmiTwo::EntryStop() {
  ResetCamera();
  InterruptStop(kEntryCode);
}

void MoveItemSmiTwo::InterruptStop(int) {
  // Halt cancels the timer that would shrink the background, so that is done here. After an
  // interruption the camera's tweens go on and right it.
  ResumeBG();
  Halt();
}

// Fixed flights.

void FixedFlight::Schedule(float delay, float stay) {
  ResetCameraPosition();
  After("MoveCamera", delay, [this, stay] {
    MoveCamera();
    After("MoveCameraBack", stay, [this] { EndAfter(MoveCameraBack()); });
  });
}

void MoveItemsSpi::Begin() { Schedule(0.2f, 6); }

void MoveItemsSpi::MoveCamera() {
  // Notes the position afresh, so the flight home ends where this one began; the rotation is still
  // Capture's.
  StartPos = Flier().Position();
  FlyTo(*TargetPoint, kGlideSeconds);
}

Tween MoveItemsSpi::MoveCameraBack() { return FlyBack(kGlideSeconds); }

void MoveItemsSpi::EntryStop() {
  ResetCamera();
  Halt();
}

void PropFlight::EntryStop() {
  ResetCameraPosition();
  ActionSequence::EntryStop();
}

void MoveItemsAppleTree::Begin() {
  ShowProp();
  Schedule(0.5f, 7);
  After("PlayerAudio", 3, [this] { PlayerAudio(); });
}

void MoveItemsAppleTree::MoveCamera() { TweenPosition(Flier(), StartPos + Vec3(-8, 2, 8), 0.5f); }

Tween MoveItemsAppleTree::MoveCameraBack() { return TweenPosition(Flier(), StartPos, 1); }

void MoveItemsAppleTree::PlayerAudio() {
  constexpr float kPause = 0.3f;
  PlayClip(0);
  // A first clip of 2 s puts the second 2.3 s after its start, 5.3 s into the sequence; a missing
  // one leaves just the pause.
  After("PlayerAudio2", ClipLength(0) + kPause, [this] { PlayClip(1); });
}

void MoveItemsTree::Begin() {
  ShowProp();
  Schedule(2.3f, 6);
}

void MoveItemsTree::MoveCamera() { TweenPosition(Flier(), Axis::kZ, StartPos.z + 21, kGlideSeconds); }

Tween MoveItemsTree::MoveCameraBack() { return TweenPosition(Flier(), Axis::kZ, StartPos.z, kGlideSeconds); }

void MoveItemsThree::Begin() {
  Schedule(0.2f, 8);
  Run(EyesSet());
}

void MoveItemsThree::MoveCamera() {
  StartPos = Flier().Position();
  TweenPosition(Flier(), StartPos + Vec3(-9, 1.5f, 0), kGlideSeconds);
}

Tween MoveItemsThree::MoveCameraBack() { return TweenPosition(Flier(), StartPos, kGlideSeconds); }

Routine MoveItemsThree::EyesSet() {
  static constexpr std::array kPauses = {1.5f, 1.0f, 0.2f, 1.0f};
  constexpr float kShutSeconds = 0.08f;
  for (const float pause : kPauses) {
    // The lids close at 1.5, 2.58, 2.86 and 3.94 s, as each pause counts from the last opening.
    co_await Seconds(pause);
    EyeSet->SetAutoBlink(false);
    render->SetBlendWeight(kBlinkShape, PetEyes::kShut);
    co_await Seconds(kShutSeconds);
    render->SetBlendWeight(kBlinkShape, PetEyes::kOpen);
  }
}

void MoveItemsThree::HideChildItem() {
  IsMove = false;
  EyeSet->SetAutoBlink(true);
}

void MoveItemsThree::InterruptStop(int) {
  ResetCameraPosition();
  Halt();
  // Halt may have caught the routine in the 0.08 s while the lids were shut.
  render->SetBlendWeight(kBlinkShape, PetEyes::kOpen);
  EyeSet->SetAutoBlink(true);
}

// MoveCameraShake

Routine MoveCameraShake::Shake(float delay) {
  co_await Seconds(delay);
  const Tween homeward = co_await Jolt();
  // The sequence counts as running until the rig is home.
  co_await homeward;
  IsMove = false;
}

void MoveCameraShake::EntryStop() {
  Halt();
  KillTweens(*CameraSet);
  CameraSet->SetPosition(mCurPos);
}

}  // namespace companion
