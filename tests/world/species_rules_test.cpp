/*
 * Checks two sets of rules without an engine: what a creature's animation state makes it do, and
 * which finger turns the camera. Outcome runs a species chain and writes its deeds as one line of
 * words, which a table test compares. Dragged feeds one CameraDrag frame after frame, so a touch
 * in an early frame can decide what a later one yields.
 */
#include <gmock/gmock.h>

#include "world/species/camera_drag.h"
#include "world/species/record.h"

namespace world {
namespace {

using namespace platform;
using enum TouchPhase;

// Such as "attack push 40 Atk@2 Bite@5".
std::string Outcome(std::string_view class_name, const Moment& moment) {
  std::string words;
  // Follow may report more than once, and the words keep that order. Within one report attack is
  // written before push, so "push 40 attack" shows two reports.
  Follow(FindSpecies(class_name).chain, moment, [&](const Deeds& deeds) {
    if (deeds.flags & flag::kAttack) words += " attack";
    if (deeds.push.z != 0) words += fmt::format(" push {}", deeds.push.z);
    if (deeds.push.x != 0) words += fmt::format(" right {}", deeds.push.x);
    for (const Cue& cue : deeds.cues) words += fmt::format(" {}@{}", cue.event, cue.frame);
  });
  // Drops the leading space; substr(1) on an empty string would throw.
  return words.empty() ? words : words.substr(1);
}

TEST(SpeciesChain, TheFirstRowThatHoldsActsAndNearTwinsKeepTheirDifferences) {
  // Neighbouring rows often differ in one thing. Rex bites at 9 and Bary at 10, only Rap attacks
  // in IdleAtk3, and Dilo pushes back at 2.3 but not at 2.6, so that cut is no plain limit below
  // 1.
  const struct {
    const char* class_name;
    Moment moment;
    const char* outcome;
  } cases[] = {
      {"TyrannosaurusAI", {"StepAtk1", "", 0.5f}, "push 40 attack Atk@2 Bite@5"},
      {"TyrannosaurusAI", {"StepAtk1", "", 0.55f}, "Step@9"},
      {"TyrannosaurusAI", {"Run", "Idle2A"}, ""},
      {"TyrannosaurusAI", {"Unheard"}, ""},
      {"Spino", {"ToIdle2D", "", 0.5f}, ""},
      {"Rex", {"WalkAtk1"}, "push 128 attack Atk@2 Step@6 Step@13 Bite@9"},
      {"Bary", {"WalkAtk1"}, "push 128 attack Atk@2 Step@6 Step@13 Bite@10"},
      {"Carn", {.current = "Die2"}, "Atk@2 Die@10"},
      {"Carn", {.current = "Die2", .dead = true}, ""},
      {"TriceratopsMove", {"StepAtk1", "", 0.4f}, ""},
      {"SmilodonMove", {"StepAtk1", "", 0.4f}, "attack Growl@2 Step@3 Step@6"},
      {"Proto", {"RunAtk1", "Run"}, "push 80 Step@3 Step@6"},
      {"Proto", {.current = "IdleB", .on_ground = false}, ""},
      {"Anky", {"Step1", "", 0.9f}, "Step@9"},
      {"Kent", {"Step1", "", 0.9f}, "push 15 Step@9"},
      {"CompsognathusAI", {"Strafe1-"}, "right 25 Step@6 Step@13"},
      {"HadrosaursAI", {"Strafe1-"}, "right -2 Step@5 Step@12"},
      {"Rap", {"IdleAtk3", "", 0.3f}, "attack AtkA@1"},
      {"Dilo", {"IdleAtk3", "", 0.3f}, ""},
      {"Dilo", {"Walk-", "", 2.3f}, "Step@6 Step@13 push -32"},
      {"Dilo", {"Walk-", "", 2.6f}, "Step@6 Step@13"},
  };
  for (const auto& [class_name, moment, outcome] : cases) {
    EXPECT_EQ(Outcome(class_name, moment), outcome) << class_name << " " << moment.current << " " << moment.t;
  }
}

// Left of this the screen is all widgets.
constexpr float kWidgetEdge = 100;

// The pixels dragged to the right over some frames.
float Dragged(const std::vector<std::vector<Touch>>& frames) {
  CameraDrag drag;
  float total = 0;
  for (const std::vector<Touch>& touches : frames) {
    // The finger asked about must be among this frame's touches, since the search result is read
    // directly.
    total +=
        drag.Follow(touches,
                    [&](int finger) {
                      return std::ranges::find(touches, finger, &Touch::finger)->position.x < kWidgetEdge;
                    })
            .x;
  }
  return total;
}

Touch At(int finger, TouchPhase phase, float x) { return {finger, phase, {x, 0}}; }

TEST(CameraDrag, OnlyOneFingerThatCameDownClearOfWidgetsDrags) {
  EXPECT_EQ(Dragged({{At(0, kBegan, 200)}, {At(0, kMoved, 230)}, {At(0, kMoved, 240)}}), 40);
  // It came down on a widget at 50, so it stays ruled out after moving clear.
  EXPECT_EQ(Dragged({{At(0, kBegan, 50)}, {At(0, kMoved, 230)}, {At(0, kMoved, 240)}}), 0);
  // Crossing the widgets ends the drag for good: the last step from 200 to 240 would otherwise add
  // 40.
  EXPECT_EQ(Dragged({{At(0, kBegan, 200)}, {At(0, kMoved, 50)}, {At(0, kMoved, 200)}, {At(0, kMoved, 240)}}),
            0);
  // A thumb on the stick, then one on the open screen.
  EXPECT_EQ(Dragged({{At(0, kBegan, 50)},
                     {At(0, kStill, 50), At(1, kBegan, 300)},
                     {At(0, kMoved, 60), At(1, kMoved, 320)}}),
            20);
  // With two fingers on the open screen, neither drags.
  EXPECT_EQ(Dragged({{At(0, kBegan, 200)},
                     {At(0, kStill, 200), At(1, kBegan, 300)},
                     {At(0, kStill, 200), At(1, kMoved, 320)}}),
            0);
}

TEST(CameraDrag, ASecondFingerThatLiftedLastLeavesNothingBehind) {
  // Both new fingers come down in the open, so nothing may drag. Were finger 0 still remembered as
  // a widget touch, finger 1 would pass for the only one and give 10.
  EXPECT_EQ(Dragged({{At(0, kBegan, 50)},
                     {At(0, kStill, 50), At(1, kBegan, 300)},
                     {At(0, kEnded, 50), At(1, kStill, 300)},
                     {At(1, kCancelled, 300)},
                     {At(0, kBegan, 200)},
                     {At(0, kStill, 200), At(1, kBegan, 500)},
                     {At(0, kStill, 200), At(1, kMoved, 510)}}),
            0);
}

}  // namespace
}  // namespace world
