/*
 * Plays the card game by looking up which cards match, so that a test can succeed or fail at will.
 * Taps are sent when the game accepts them, except in the last test, which taps at random to upset
 * the deck. Both tests run with and without ads.
 */
#include "minigames/puzzles/memory/game_memory_controller.h"
#include "platform/render/view.h"
#include "scenes/puzzles/puzzle_test.h"

namespace minigames::GameMemory {
namespace {

using namespace platform;

class MemoryGame : public testing_support::PuzzleTest {
 protected:
  static GameMemeoyController& Game() { return *Find<GameMemeoyController>(); }

  void AwaitTurn() {
    GameMemeoyController& game = Game();
    // Also ends on game over, since the last failed attempt leaves no further turn to wait for.
    ASSERT_TRUE(player_->Until([&] { return game.TakesTaps() || game.is_gameover; }));
  }

  // Turns two cards that match, or two that do not.
  void Attempt(bool match) {
    AwaitTurn();
    std::vector<Handle<CardProperties>> open = Game().Cards();
    std::erase_if(open, [](const CardProperties* card) { return card->Solved; });
    // Searches the unsolved cards after the first for a partner of the wanted kind. One must
    // exist: a mismatch needs two unsolved pairs.
    const auto second = std::find_if(open.begin() + 1, open.end(), [&](const CardProperties* card) {
      return (card->Pair == open[0]->Pair) == match;
    });
    for (const CardProperties* card : {open[0], *second}) {
      player_->Tap(PixelOf(card->object().Position()));
      AwaitTurn();
    }
  }

  void Attempts(bool match, int count) {
    for (int i = 0; i < count; ++i) Attempt(match);
  }
};
INSTANTIATE_TEST_SUITE_P(Ads, MemoryGame, testing::Bool(), testing_support::AdsOnOrOff);

TEST_P(MemoryGame, ClearsDecksContinuesByAdAndPaysEachCoinOnce) {
  Enter("GameMemory");
  Attempts(true, 2);
  EXPECT_EQ(Game().score, 63);
  // Four misses end the game, and the two matches before them are paid.
  Attempts(false, 4);
  EXPECT_EQ(Paid(), 2);
  if (HasAds()) {
    Press("WatchAd");
    Press("CloseAd");
    // The ad continues the same game, so two more matches bring its coins to 4 and its score to
    // twice 63, the 126 read at the end.
    Play("wait 1\nuntil event GameMemoryReward");
    Attempts(true, 2);
    Attempts(false, 4);
    Press("Decline");
    EXPECT_EQ(Game().label_youcoin->Text(), "4");
  }
  const int games_won = HasAds() ? 2 : 1;
  EXPECT_EQ(Paid(), 2 * games_won);

  Press("Again");
  Attempts(true, Game().deck.pairCount);
  Press("Exit");
  Press("Yes");
  EXPECT_TRUE(Game().is_gameover);
  Leave();
  // Leaving through Exit adds nothing to what was paid before Again.
  EXPECT_EQ(Paid(), 2 * games_won);

  Enter("GameMemory");
  EXPECT_EQ(Game().label_bestscore->Text(), HasAds() ? "126" : "63");
}

TEST_P(MemoryGame, FranticTapsSlowFramesAndRestartsLeaveTheDeckSound) {
  Enter("GameMemory");
  GameMemeoyController& game = Game();
  game.RestartGame();  // in the middle of the deal
  AwaitTurn();
  player_->Tap(PixelOf(game.Cards()[0]->object().Position()));
  game.RestartGame();  // and of a turn

  int attempts = 0;
  // Keeps a count of judged pairs, started again with each cleared deck, to hold against the
  // game's own. With maxstep 10 and step 7, three pairs must have been judged.
  game.judged.Subscribe(game, [&](CardProperties&, CardProperties&) { ++attempts; });
  game.cleared.Subscribe(game, [&] { attempts = 0; });
  Random random;
  for (int tap = 0; tap < 600 && !game.is_gameover; ++tap) {
    // In each 40 taps, the last 10 run at nine times the speed, so that a frame covers much more
    // of a card's movement.
    Time::SetScale(tap % 40 < 30 ? 1 : 9);
    // Aims at where the card is due to lie, which may not be where it is yet.
    player_->Tap(PixelOf(random.Pick(game.Cards())->destination->Position()));
    // The checks below hold between turns, not while cards are still moving or being judged.
    if (!game.TakesTaps()) continue;
    ASSERT_EQ(game.deck.maxstep - game.deck.step, attempts);
    for (const CardProperties* card : game.Cards())
      ASSERT_EQ(card->object().Child("CardFront")->Get<View>()->material.order > 0,
                card->Solved || card->Selected);
  }
}

}  // namespace
}  // namespace minigames::GameMemory
