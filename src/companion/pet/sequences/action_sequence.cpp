/*
 * Runs a sequence's life from the pet's codes. HandleMoveComplete, subscribed in OnStart, sets
 * IsMove and calls the virtual steps, which queue timers, routines and tweens; a timer or a
 * finished tween then calls HideChildItem, the normal end. Halt reaches the timers and routines
 * but not the tweens, so a stop that must also still the camera calls one of the resets. The
 * resets and FlyBack use the pose that Capture noted, so Capture runs before the subscription.
 */
#include "companion/pet/sequences/action_sequence.h"

#include "platform/render/camera.h"

namespace companion {

using namespace platform;

Object& MainCameraObject() { return Handle<Camera>(Camera::Main())->object(); }

void ActionSequence::OnCreate() {
  if (!playerControl) playerControl = Find<PlayerAniController>();
}

void ActionSequence::OnStart() {
  Capture();
  Listen(playerControl->MoveComplete);
}

void ActionSequence::Listen(PlayerAniController::EventHandler& event) {
  event.Subscribe(*this, [this](PlayerAniController&, int code) { HandleMoveComplete(code); });
}

void ActionSequence::HandleMoveComplete(int code) {
  // An entry code that finds IsMove already false falls through to the last branch, so a sequence
  // that still counts as under way, such as by a visible prop, is cleaned up by InterruptStop.
  if (code == kEntryCode && IsMove) {
    IsMove = false;
    EntryStop();
  } else if (code == CurrentAniType) {
    if (IsMove) return;
    IsMove = true;
    Begin();
  } else if (IsUnderWay()) {
    IsMove = false;
    InterruptStop(code);
  }
}

void ActionSequence::HideChildItem() {
  IsMove = false;
  HideProp();
}

void ActionSequence::EntryStop() {
  Halt();
  HideProp();
}

void ActionSequence::Halt() {
  CancelTimers();
  StopRoutines();
}

void ActionSequence::EndIn(float seconds) {
  After("HideChildItem", seconds, [this] { HideChildItem(); });
}

Tween ActionSequence::EndAfter(Tween tween) {
  return tween.OnComplete(*this, [this] { HideChildItem(); });
}

// Sounds.

void ActionSequence::PlayTimedSounds() {
  // A clip without a time, or a time without a clip, is ignored.
  for (size_t i = 0; i < std::min(Clips.size(), ClipTime.size()); ++i) Run(PlaySound(Clips[i], ClipTime[i]));
}

Routine ActionSequence::PlaySound(Clip sound, float seconds) {
  co_await Seconds(seconds);
  playerControl->AudioSet->Play(std::move(sound));
}

void ActionSequence::PlayClip(size_t index) {
  playerControl->AudioSet->Play(index < Clips.size() ? Clips[index] : nullptr);
}

float ActionSequence::ClipLength(size_t index) const {
  return index < Clips.size() && Clips[index] ? Clips[index]->Length() : 0;
}

// The prop.

void ActionSequence::ShowProp() {
  if (ChildItem) ChildItem->SetActive(true);
  TriggerProp("Play");
}

void ActionSequence::HideProp() {
  if (ChildItem) ChildItem->SetActive(false);
}

void ActionSequence::TriggerProp(std::string_view trigger) {
  if (ChildItem && ChildAni) ChildAni->SetTrigger(trigger);
}

// The camera.

Object& ActionSequence::Flier() const { return MainCameraObject(); }

void ActionSequence::Capture() {
  StartPos = Flier().Position();
  StartRot = Flier().Rotation();
}

void ActionSequence::ResetCameraPosition() {
  // A tween left running would move the camera away again.
  KillTweens(Flier());
  Flier().SetPosition(StartPos);
}

void ActionSequence::ResetCamera() {
  ResetCameraPosition();
  Flier().SetRotation(StartRot);
}

Tween ActionSequence::FlyTo(const Object& viewpoint, float seconds) {
  // Only the position's tween is returned; the turn takes as long, so waiting for one covers both.
  TweenEuler(Flier(), ToEuler(viewpoint.Rotation()), seconds);
  return TweenPosition(Flier(), viewpoint.Position(), seconds);
}

Tween ActionSequence::FlyBack(float seconds) {
  TweenEuler(Flier(), ToEuler(StartRot), seconds);
  return TweenPosition(Flier(), StartPos, seconds);
}

}  // namespace companion
