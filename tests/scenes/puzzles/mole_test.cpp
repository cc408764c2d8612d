/*
 * Plays the mole game by taps and button presses, with ads and without, and checks what each round
 * adds to the shared coins. Whack reads the game's own mole list to find a raised one, then taps
 * the pixel where its head is.
 */
#include "minigames/puzzles/whack_mole/game_manager.h"
#include "scenes/puzzles/puzzle_test.h"

namespace minigames::WhackMole {
namespace {

using namespace platform;

class MoleGame : public testing_support::PuzzleTest {
 protected:
  void Whack(const GameManager& game) {
    const auto& moles = game.moleManager->moles;
    const auto raised = [&] {
      return std::ranges::find(moles, MoleController::State::ON_GROUND,
                               [](const MoleController* mole) { return mole->state; });
    };
    ASSERT_TRUE(player_->Until([&] { return raised() != moles.end(); }));
    const Vec2 head = PixelOf((*raised())->object().Position() + kUp);
    player_->Tap(head);
    player_->Tap(head);  // it has gone by now
    player_->Wait(0.3f);
  }
};
INSTANTIATE_TEST_SUITE_P(Ads, MoleGame, testing::Bool(), testing_support::AdsOnOrOff);

TEST_P(MoleGame, PaysWhenTheTimeRunsOutAndNotOnRestartingEarly) {
  Enter("GameMole");
  GameManager& game = *Find<GameManager>();
  // Both waits outlast a round: 40 s before Play, and 40 s behind the exit panel with 29 s left.
  // The state is still PLAY, so neither wait used up the clock.
  Play("wait 40\ntap Play\nuntil text Time: 29\ntap Exit\nwait 40");
  EXPECT_EQ(game.state, GameManager::State::PLAY);
  Press("Resume");
  // Three hits make 30 points, ten each, so the second tap on a mole scores nothing. Those 30
  // points pay 3 coins.
  for (int i = 0; i < 3; ++i) Whack(game);
  Play("until text Score: 30\nuntil button Again\nwait 1");
  EXPECT_EQ(game.remainingTIme->Text(), "Time: 00");
  EXPECT_EQ(Paid(), 3);

  Press("Again");
  Press("Play");
  Whack(*Find<GameManager>());
  Press("Exit");
  // The hit just made is given up with the round, so the balance stays at 3.
  Press("Restart");
  Play("until text Score: 0");
  Press("Exit");
  Leave();
  EXPECT_EQ(Paid(), 3);

  Enter("GameMole");
  Play("tap Play\nuntil button Again");
  EXPECT_EQ(Find<GameManager>()->HighScoreText->Text(), "30");
}

}  // namespace
}  // namespace minigames::WhackMole
