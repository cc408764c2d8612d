/*
 * Shows or triggers props, plays sounds and ends each sequence by a timer, either after MoveTime
 * or after the last clip. Later steps, such as apples and further clips, hang on timers or
 * routines of their own. In the two sequences with apples, EntryStop reuses HideChildItem to clear
 * the scene.
 */
#include "companion/pet/sequences/prop_sequences.h"

namespace companion {

using namespace platform;

void MoveItems::Begin() {
  ResetCamera();
  ShowProp();
  EndIn(MoveTime);
}

void MoveItems3::Begin() {
  PlayTimedSounds();
  TriggerProp("Play");
  EndIn(MoveTime);
}

void MoveItems3::EntryStop() {
  Halt();
  TriggerProp("Stop");
  Flier().SetPosition(StartPos).SetRotation(StartRot);
}

void MoveItemSoundsItem::Begin() {
  ShowProp();
  ResetCameraPosition();
  EndIn(MoveTime);
  PlayTimedSounds();
}

void MoveItemsSounds::Begin() {
  ResetCameraPosition();
  // With clips of 2, 3 and 4 seconds, the second starts at 2, the third at 5.5, and the end comes
  // at 9.5.
  After("PlaySecondSound", ClipLength(0), [this] { PlaySecondSound(); });
}

void MoveItemsSounds::PlaySecondSound() {
  constexpr float kPause = 0.5f;
  PlayClip(1);
  After("PlayThirdSound", ClipLength(1) + kPause, [this] { PlayThirdSound(); });
}

void MoveItemsSounds::PlayThirdSound() {
  PlayClip(2);
  EndIn(ClipLength(2));
}

void MoveItemArchThree::Begin() {
  ShowProp();
  ResetCamera();
  EndIn(MoveTime);
  PlayTimedSounds();
  // Each routine counts its own time from the start, and an apple without a time is passed over.
  for (size_t i = 0; i < std::min(Apples.size(), ShowAppleTimes.size()); ++i) Run(ShowApple(i));
}

Routine MoveItemArchThree::ShowApple(size_t index) {
  constexpr size_t kEatenApple = 5;
  co_await Seconds(ShowAppleTimes[index]);
  Apples[index]->SetActive(index != kEatenApple);
}

void MoveItemArchThree::HideChildItem() {
  ActionSequence::HideChildItem();
  for (const Handle<Object>& apple : Apples) apple->SetActive(false);
}

void MoveItemArchThree::EntryStop() {
  HideChildItem();
  Halt();
}

void MoveitemWooFive::Begin() {
  ShowProp();
  PlayTimedSounds();
  After("ShowApple", ShowAppleTime, [this] { HideApple->SetActive(true); });
  EndIn(MoveTime);
}

void MoveitemWooFive::HideChildItem() {
  ActionSequence::HideChildItem();
  HideApple->SetActive(false);
}

void MoveitemWooFive::EntryStop() {
  HideChildItem();
  Halt();
}

}  // namespace companion
