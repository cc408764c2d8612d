/*
 * Plays the tile game by swipes and keys until it is stuck, left or cut short, then checks the
 * coins, the best score and the tiles. SwipeUntil drives a game to a given condition and compares
 * the tiles on show with the grid after each swipe.
 */
#include "minigames/puzzles/g2048/game.h"
#include "scenes/puzzles/puzzle_test.h"

namespace minigames::Game2048 {
namespace {

using namespace platform;

class TilesGame : public testing_support::PuzzleTest {
 protected:
  // Swipes round and round, and sees that the tiles on show are those of the board.
  void SwipeUntil(Game& game, const std::function<bool()>& done) {
    const Vec2 ways[] = {{-120, 0}, {0, 120}, {120, 0}, {0, -120}};
    // Turning through four directions needs no strategy, and 2000 swipes bound a game that never
    // meets the condition.
    for (int turn = 0; !done(); ++turn) {
      ASSERT_LT(turn, 2000);
      player_->Drag({270, 400}, Vec2(270, 400) + ways[turn % 4], 0.06f);
      player_->Wait(0.1f);
      for (const Cell cell : TileBoard::Cells())
        ASSERT_EQ(game.TileAt(cell) ? game.TileAt(cell)->value : 0, game.grid.At(cell));
    }
  }
};
INSTANTIATE_TEST_SUITE_P(Ads, TilesGame, testing::Bool(), testing_support::AdsOnOrOff);

TEST_P(TilesGame, IsPlayedUntilStuckAndPaysOnlyTheGameThatIsLeft) {
  Enter("Game2048");
  Game& game = *Find<Game>();
  SwipeUntil(game, [&] { return game.gameState == GameStates::over; });
  EXPECT_TRUE(game.grid.IsStuck());
  const int best = game.score;
  ASSERT_GT(game.coin.Total(), 0);

  Press("Again");
  // The first game had earned coins too, but Again dropped them: the balance rises by this second
  // total alone.
  SwipeUntil(game, [&] { return game.coin.Total() > 0; });
  const int coins = game.coin.Total();
  Play("key escape");
  Press("Yes");
  Play("key escape");
  EXPECT_EQ(Paid(), coins);
  // Leaving a second time, if the game is still there, must not pay twice.
  if (Game* still_there = Find<Game>()) still_there->ExitGame();
  CloseAnyAd();
  Play("until scene Games");
  EXPECT_EQ(Paid(), coins);

  Enter("Game2048");
  EXPECT_EQ(Find<Game>()->_text_Best->Text(), std::to_string(best));
  Play("tap Exit");
  Press("Yes");
  Leave();
}

TEST_P(TilesGame, AMoveThatIsCutShortDoesNotReachTheNextGame) {
  Enter("Game2048");
  Game& game = *Find<Game>();
  // The move is still being animated after 0.3 s, which the state confirms, so ButtonYes ends the
  // game halfway through it.
  Play("key down\nwait 0.3\nkey up");
  ASSERT_EQ(game.gameState, GameStates::checkAnimation);
  game.ButtonYes();
  Press("Again");
  Play("wait 1");
  // A new board starts with two tiles; one left over from the cut move would make three.
  EXPECT_EQ(FindAll<Tile>().size(), 2u);
}

}  // namespace
}  // namespace minigames::Game2048
