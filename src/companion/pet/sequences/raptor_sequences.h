#pragma once

// The raptor's big actions, which carry the pet itself through the scene and fire triggers of their own on
// its animator. Root motion is off while a path carries it.

#include "companion/pet/sequences/action_sequence.h"

namespace companion {

// Each kind uses as many of the sounds, paths and times as it has steps. `playerControl` must be set.
class RaptorSequence : public ActionSequence {
 public:
  platform::Handle<platform::Object> PlayerTrans;
  platform::Handle<platform::Object> Item;
  platform::Clip Audio_1, Audio_2, Audio_3, Audio_4, Audio_5;
  Waypoints Path_1, Path_2, Path_3, Path_4;
  float MoveTime1 = 10, MoveTime2 = 10, MoveTime3 = 10, MoveTime4 = 10;

  void OnCreate() override {}

 protected:
  void Capture() override {}
  void EntryStop() override;
  void InterruptStop(int code) override;

  // Shows the item, plays Audio_1 and puts the pet on its idle pose.
  void TakeOver(bool root_motion);
  // Gives the pet back to its animations with this trigger.
  void HandBack(std::string_view trigger);
  void SetRootMotion(bool on) { playerControl->playerAni->apply_root_motion = on; }
  void Fire(std::string_view trigger) { playerControl->playerAni->SetTrigger(trigger); }
  void Play(const platform::Clip& clip) { playerControl->PlayAudio(clip, true); }
  void ShowItem(bool shown);
  // Carries the pet along a path, and goes on with `then` unless it is stopped on the way.
  platform::Tween Follow(const Waypoints& path, float seconds, platform::PathOptions options,
                         std::function<void()> then);

 private:
  platform::Tween path_;
};

// Runs to a slide (Path_1), climbs it (2), slides down (3), sits for two seconds and runs home (4).
class MoveRaptorOne : public RaptorSequence {
 private:
  void Begin() override;
  void PathOneEnd();
  void PathWayCall(int point);
  void PathTwoEnd();
  void MoveFour();
  void OnEndDelay();
  void HideChildItem() override;
};

// Runs to a stone (Path_1), climbs it by root motion, roars, jumps down (2) and comes home (3).
class MoveRaptorTwo : public RaptorSequence {
 private:
  void Begin() override;
  void PathOneEnd();
  void JumpStoneEnd();
  void PathTwoEnd();
  void HideChildItem() override;
};

// Meets its prey, the item (Path_1 and Path_2_1), pounces three times and comes home (Path_2).
class MoveRaptorThree : public RaptorSequence {
 public:
  platform::Handle<platform::Animator> ItemAni;
  // Its local pose is the prey's at the start.
  platform::Handle<platform::Object> ItemPos;
  Waypoints Path_2_1;
  float MoveTime2_1 = 10;

 private:
  void Begin() override;
  void PathOneEnd();
  platform::Routine Attack();
  platform::Routine Pounce(int number, platform::Clip sound);
  void MoveToEnd();
  void HideChildItem() override { HandBack("action3_end"); }
  void EntryStop() override;
};

// Stays where it is while the item goes through four stages.
class MoveRaptorFour : public RaptorSequence {
 public:
  // When each stage ends, in seconds from the start.
  static constexpr std::array kStageEnds = {3.03f, 6.26f, 11.04f, 11.54f};

  std::array<platform::Handle<platform::Object>, kStageEnds.size()> ItemMesh;

 private:
  void Begin() override;
  platform::Routine ShowMesh();
  void ShowStage(size_t stage);
  void HideItem();
};

// Stays where it is beside the item, with two late sounds.
class MoveRaptorFive : public RaptorSequence {
 private:
  void Begin() override;
  void HideItem();
};

}  // namespace companion
