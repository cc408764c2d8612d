/*
 * Plays the line puzzle through fed touches, once with ads and once without. Levels are solved by
 * tracing the routes stored with them, and the tests then look at the clock, the saved progress
 * and the coins. Solving a level replaces the board, so Board() is asked again after each one and
 * its result is not kept.
 */
#include "minigames/puzzles/draw_line/ui_events.h"
#include "platform/device/files.h"
#include "scenes/puzzles/puzzle_test.h"

namespace minigames::GameDrawLine {
namespace {

using namespace platform;

class DrawLineGame : public testing_support::PuzzleTest {
 protected:
  static GameManager& Board() { return *UIEvents::instance->_manager; }

  void SolveLevel() {
    const Handle<GameManager> board = Board();
    for (const Level::DotsPair& pair : board->currentLevel.dotsPairs) {
      TouchPhase phase = TouchPhase::kBegan;
      for (const int cell : pair.route) {
        // Yields kBegan for the first cell and kMoved for the rest. A frame follows each touch, so
        // the game sees every cell of the route in turn.
        Service<Input>().FeedTouch(0, std::exchange(phase, TouchPhase::kMoved),
                                   ScreenPoint(board->CellObject(cell)));
        player_->Frame();
      }
      Service<Input>().FeedTouch(0, TouchPhase::kEnded, {});
      player_->Frame();
    }
    // The handle turns false once the solved level's manager is destroyed.
    ASSERT_TRUE(player_->Until([&] { return !board; }, 0.5f));
    Play("wait 0.3");
  }
};
INSTANTIATE_TEST_SUITE_P(Ads, DrawLineGame, testing::Bool(), testing_support::AdsOnOrOff);

TEST_P(DrawLineGame, IsSolvedTimesOutRestartsAndPaysOnLeaving) {
  // Written before the game is entered, so that loading has to cope with a damaged file.
  SaveFile(data_.Path() + "/draw-lines.bin", "rubbish");
  Enter("GameDrawLine");
  EXPECT_TRUE(log_.Logged("Exception : not a progress file"));
  SolveLevel();
  SolveLevel();
  // The 25 seconds pass while the exit question is open and must not use up the level's time: 18
  // seconds after No the board still runs, and 3 more stop it.
  Play("until text Level 3\nkey escape\nwait 25\ntap No\nwait 18");
  EXPECT_TRUE(Board().isRunning);
  Play("wait 3");
  EXPECT_FALSE(Board().isRunning);
  EXPECT_EQ(UncoveredPoint("CloseAd").has_value(), HasAds());
  CloseAnyAd();

  EXPECT_FALSE(FindObject("SolvedBoard"));
  Press("Again");
  Play("wait 1\nuntil text Level 3");
  SolveLevel();
  EXPECT_EQ(Paid(), 0);
  Press("Exit");
  Press("Yes");
  // Further exits must not pay again; the total stays at 3, one for each solved level.
  UIEvents::instance->ExitLittleGame();
  UIEvents::instance->ExitLittleGame();
  CloseAnyAd();
  Play("until scene Games");
  EXPECT_EQ(Paid(), 3);

  Enter("GameDrawLine");
  SolveLevel();
  EXPECT_EQ(Board().cup2_best->Text(), "3");
  Play("key escape");
  Press("Yes");
  Leave();
  EXPECT_EQ(Paid(), 1);
}

TEST_P(DrawLineGame, MissionsFollowEachOtherAndAMissingLevelLeavesTheExitWorking) {
  Enter("GameDrawLine");
  GameDrawLineData& run = Service<GameDrawLineData>();
  for (const auto& [mission, next] : {std::pair(0, 1), std::pair(3, 3)}) {
    // Assigning a whole new value also resets the fields not named here. From mission 0, solving
    // level 15 leads to mission 1, level 1 with 1 coin; mission 3 has no successor and stays 3,
    // with 4 coins.
    run = {.Current_Big_Level = mission, .Wantlevel_id = 15};
    Play("load GameDrawLine\nwait 0.3");
    SolveLevel();
    EXPECT_EQ(std::tuple(run.Current_Big_Level, run.Wantlevel_id, run.Current_Coin),
              std::tuple(next, 1, mission + 1));
  }
  // No such level exists, so the drag, Refresh and Exit run without a playable board and must not
  // throw.
  run.Wantlevel_id = 99;
  Play("load GameDrawLine\ndrag 100 300 400 300 0.5\ntap Refresh\ntap Exit");
  EXPECT_TRUE(log_.Logged("Make sure you have selected a level"));
  Press("Yes");
  Leave();
}

}  // namespace
}  // namespace minigames::GameDrawLine
