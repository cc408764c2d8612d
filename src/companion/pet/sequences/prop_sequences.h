#pragma once

// Sequences of props and sounds. Those that put the camera back at their start say so.

#include "companion/pet/sequences/action_sequence.h"

namespace companion {

// Resets the camera and shows a prop for MoveTime.
class MoveItems : public ActionSequence {
 private:
  void Begin() override;
  bool IsUnderWay() const override { return IsPropVisible(); }
};

// Plays and stops a prop that the scene shows, with timed sounds. One that answers a touch lets nothing but
// the entry stop it.
class MoveItems3 : public ActionSequence {
 private:
  void Begin() override;
  void HideChildItem() override { IsMove = false; }
  void EntryStop() override;
  bool IsUnderWay() const override { return !IsTouchCode(CurrentAniType) && (IsMove || IsPropVisible()); }
};

// Resets the camera's position and shows a prop for MoveTime, with timed sounds.
class MoveItemSoundsItem : public ActionSequence {
 public:
  MoveItemSoundsItem() : ActionSequence(1) {}

 private:
  void Begin() override;
};

// Resets the camera's position and plays its second and third clips in turn. The first is the one that the
// pet itself plays, and only sets the wait.
class MoveItemsSounds : public ActionSequence {
 public:
  MoveItemsSounds() : ActionSequence(1) {}

 private:
  void Begin() override;
  void PlaySecondSound();
  void PlayThirdSound();
};

// Resets the camera and shows a prop, with timed sounds and apples that appear one by one. The sixth apple is
// hidden at its time instead.
class MoveItemArchThree : public ActionSequence {
 public:
  MoveItemArchThree() : ActionSequence(1) {}

  std::vector<platform::Handle<platform::Object>> Apples;
  std::vector<float> ShowAppleTimes;

 private:
  void Begin() override;
  void HideChildItem() override;
  void EntryStop() override;
  platform::Routine ShowApple(size_t index);
};

// A prop with timed sounds, and one more object that appears later.
class MoveitemWooFive : public ActionSequence {
 public:
  MoveitemWooFive() : ActionSequence(1) {}

  platform::Handle<platform::Object> HideApple;
  float ShowAppleTime = 0;

 private:
  void Begin() override;
  void HideChildItem() override;
  void EntryStop() override;
};

// These two do nothing.
class MoveItemsCameraMove : public platform::Component {};
class MoveItemWooTwo : public platform::Component {};

}  // namespace companion
