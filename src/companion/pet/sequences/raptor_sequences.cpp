/*
 * Carries the raptor through its big actions as chains of steps, where the end of a path, a timer
 * or a routine starts the next one. Each Begin calls TakeOver first, which clears older tweens and
 * sets root motion. The pet's paths then go through Follow, which keeps the current one in path_.
 * An action that runs to its end clears IsMove and leaves root motion on, while EntryStop hides
 * the item, halts the sequence and kills path_.
 */
#include "companion/pet/sequences/raptor_sequences.h"

namespace companion {

using namespace platform;

namespace {

constexpr int kCurved = 8, kStraight = 1;
constexpr auto kAhead = PathOptions::Facing::kAhead;

}  // namespace

void RaptorSequence::TakeOver(bool root_motion) {
  ShowItem(true);
  Play(Audio_1);
  SetRootMotion(root_motion);
  KillTweens(*PlayerTrans);
  playerControl->ResetPlayerIdlePos();
}

void RaptorSequence::HandBack(std::string_view trigger) {
  SetRootMotion(true);
  Fire(trigger);
  IsMove = false;
}

void RaptorSequence::ShowItem(bool shown) {
  if (Item) Item->SetActive(shown);
}

// Only its own path is killed: the sequence that interrupts it may have heard the code first and set off.
void RaptorSequence::EntryStop() {
  ShowItem(false);
  Halt();
  path_.Kill();
}

void RaptorSequence::InterruptStop(int code) {
  EntryStop();
  // A touch code gets root motion back here. After other codes it stays as the stopped step left
  // it, which may be off.
  if (IsTouchCode(code)) SetRootMotion(true);
}

Tween RaptorSequence::Follow(const Waypoints& path, float seconds, PathOptions options,
                             std::function<void()> then) {
  // Only one path may drive the pet, so a step that starts early cuts the one before it short.
  path_.Kill();
  return path_ =
             TweenPath(*PlayerTrans, path, seconds, std::move(options)).OnComplete(*this, std::move(then));
}

// MoveRaptorOne

void MoveRaptorOne::Begin() {
  TakeOver(false);
  Follow(Path_1, MoveTime1, {kCurved, kAhead}, [this] { PathOneEnd(); }).Easing(Ease::kLinear);
}

void MoveRaptorOne::PathOneEnd() {
  // The handle keeps a waypoint call from reaching a sequence that no longer exists.
  const auto at_waypoint = [self = Handle(this)](int point) {
    if (self) self->PathWayCall(point);
  };
  Follow(Path_2, MoveTime2, {.subdivisions = kStraight, .on_waypoint = at_waypoint}, [this] {
    PathTwoEnd();
  }).Easing(Ease::kLinear);
}

void MoveRaptorOne::PathWayCall(int point) {
  // Point 1 plays the sound and climbs, point 4 plays it again with climbR, and point 5 goes back
  // to climb without a sound.
  if (point == 1 || point == 4) Play(Audio_2);
  if (point == 1 || point == 5) Fire("action_1_climb");
  if (point == 4) Fire("action_1_climbR");
}

void MoveRaptorOne::PathTwoEnd() {
  Play(Audio_3);
  Fire("action_1_slide");
  const auto PathWayCallThree = [self = Handle(this)](int point) {
    if (self && point == 1) self->Fire("action_1_slideEnd");
  };
  Follow(Path_3, MoveTime3, {.subdivisions = kStraight, .on_waypoint = PathWayCallThree},
         [this] { After("MoveFour", 2, [this] { MoveFour(); }); });
}

void MoveRaptorOne::MoveFour() {
  Play(Audio_1);
  Follow(Path_4, MoveTime4, {kCurved, kAhead}, [this] { OnEndDelay(); });
}

void MoveRaptorOne::OnEndDelay() {
  Fire("action_1_end");
  EndIn(0.2f);
}

void MoveRaptorOne::HideChildItem() {
  SetRootMotion(true);
  IsMove = false;
}

// MoveRaptorTwo

void MoveRaptorTwo::Begin() {
  TakeOver(false);
  const auto PathWayCallOne = [self = Handle(this)](int point) {
    if (self && point == 3) self->Fire("action_2_runF");
  };
  Follow(Path_1, MoveTime1, {.subdivisions = kCurved, .facing = kAhead, .on_waypoint = PathWayCallOne},
         [this] { PathOneEnd(); })
      .Easing(Ease::kLinear);
}

void MoveRaptorTwo::PathOneEnd() {
  SetRootMotion(true);
  Play(Audio_2);
  Fire("action_2_climb");
  After("Roar", 1.5f, [this] { Play(Audio_3); });
  After("JumpStoneEnd", 4.5f, [this] { JumpStoneEnd(); });
}

void MoveRaptorTwo::JumpStoneEnd() {
  Fire("action_2_jumpdown");
  // Nothing hangs on the end of this path, because the timer below goes on after 2 seconds
  // whatever MoveTime2 is. With the default of 10 seconds, the next Follow cuts it off.
  Follow(Path_2, MoveTime2, {kStraight}, [] {}).Easing(Ease::kLinear);
  After("PathTwoEnd", 2, [this] { PathTwoEnd(); });
}

void MoveRaptorTwo::PathTwoEnd() {
  Follow(Path_3, MoveTime3, {kStraight, kAhead}, [this] { HideChildItem(); });
}

void MoveRaptorTwo::HideChildItem() {
  ShowItem(false);
  HandBack("action_2_end");
}

// MoveRaptorThree

void MoveRaptorThree::Begin() {
  TakeOver(false);
  Follow(Path_1, MoveTime1, {kCurved}, [this] { PathOneEnd(); }).Easing(Ease::kLinear);
  ItemAni->SetTrigger("Start");
  ItemAni->apply_root_motion = false;
  Item->SetLocalPosition(ItemPos->LocalPosition()).SetLocalRotation(ItemPos->LocalRotation());
  // This tween moves the item and is not kept in path_, so EntryStop has to kill it separately.
  TweenPath(*Item, Path_2_1, MoveTime2_1, {kCurved, kAhead}).Easing(Ease::kLinear);
}

void MoveRaptorThree::PathOneEnd() {
  Fire("action3_idle");
  ItemAni->SetTrigger("action3_idle");
  Run(Attack());
}

// Counted from the end of the first path, the attacks fire at about 0.5, 2.8 and 5.1 seconds and
// their hits 0.3 seconds later. Audio_5 follows at 7.4, and the pet leaves at 11.4.
Routine MoveRaptorThree::Attack() {
  co_await Seconds(0.5f);
  co_await Pounce(1, Audio_2);
  co_await Seconds(2);
  co_await Pounce(2, Audio_3);
  co_await Seconds(2);
  co_await Pounce(3, Audio_4);
  After("DeadCall", 2, [this] { Play(Audio_5); });
  co_await Seconds(6);
  ShowItem(false);
  MoveToEnd();
}

Routine MoveRaptorThree::Pounce(int number, Clip sound) {
  Play(sound);
  Fire("action3_attack" + std::to_string(number));
  co_await Seconds(0.3f);
  ItemAni->SetTrigger("hit" + std::to_string(number));
}

void MoveRaptorThree::MoveToEnd() {
  Fire("action3_move");
  Follow(Path_2, MoveTime2, {kStraight, kAhead}, [this] { HideChildItem(); });
}

void MoveRaptorThree::EntryStop() {
  RaptorSequence::EntryStop();
  KillTweens(*Item);
}

// MoveRaptorFour

void MoveRaptorFour::Begin() {
  TakeOver(false);
  ShowStage(0);
  After("HideItem", MoveTime, [this] { HideItem(); });
  Run(ShowMesh());
}

Routine MoveRaptorFour::ShowMesh() {
  const std::array sounds = {Audio_1, Audio_1, Audio_2, Audio_3};
  for (size_t stage = 0; stage < kStageEnds.size(); ++stage) {
    // The ends count from the start but each wait begins at the previous end, so the second wait
    // is 6.26 - 3.03 = 3.23 seconds.
    co_await Seconds(kStageEnds[stage] - (stage > 0 ? kStageEnds[stage - 1] : 0));
    Play(sounds[stage]);
    // After the last end this asks for stage 4, which matches no mesh and so hides them all.
    ShowStage(stage + 1);
  }
}

void MoveRaptorFour::ShowStage(size_t stage) {
  for (size_t i = 0; i < ItemMesh.size(); ++i) {
    if (ItemMesh[i]) ItemMesh[i]->SetActive(i == stage);
  }
}

void MoveRaptorFour::HideItem() {
  IsMove = false;
  ShowItem(false);
  SetRootMotion(true);
}

// MoveRaptorFive

void MoveRaptorFive::Begin() {
  TakeOver(true);
  After("HideItem", MoveTime, [this] { HideItem(); });
  After("DelaySound1", 8.5f, [this] { Play(Audio_2); });
  After("DelaySound2", 18, [this] { Play(Audio_3); });
}

void MoveRaptorFive::HideItem() {
  IsMove = false;
  ShowItem(false);
}

}  // namespace companion
