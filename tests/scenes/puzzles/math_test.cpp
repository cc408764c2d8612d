/*
 * Plays the sums game by tapping right or wrong answers on purpose, with and without ads. It
 * checks scoring, the time bar and payment over several games in one visit, and re-enters the game
 * to see what was saved.
 */
#include "minigames/puzzles/math/game_math_controller.h"
#include "minigames/puzzles/math/sound_controller.h"
#include "platform/audio/mixer.h"
#include "scenes/puzzles/puzzle_test.h"

namespace minigames::GameMath {
namespace {

using namespace platform;

class MathGame : public testing_support::PuzzleTest {
 protected:
  static GameMathController& Quiz() { return *Find<GameMathController>(); }

  void Answer(bool rightly, float after = 0.3f) {
    player_->Wait(after);
    // trueID counts from 0 and the buttons from 1. A wrong answer takes the next button, wrapping
    // round: with four answers and trueID 3, right is Answer4 and wrong is Answer1.
    player_->Tap(fmt::format("Answer{}", (Quiz().question.trueID + !rightly) % kAnswerCount + 1));
  }
};
INSTANTIATE_TEST_SUITE_P(Ads, MathGame, testing::Bool(), testing_support::AdsOnOrOff);

TEST_P(MathGame, ScoresLevelsUpRunsOutAndPaysEachGameOnce) {
  Enter("GameMath");
  Press("Play");
  for (int i = 0; i < 6; ++i) Answer(true);
  // Five answers bring 10 and one brings 20, making the 70 that returns below as the best score.
  EXPECT_EQ(Quiz().score, 5 * 10 + 20);

  const std::string question = Quiz().expression->Text();
  const float bar = Quiz().slider->fill;
  Answer(true, 0);  // too quick to count
  Answer(false);
  EXPECT_EQ(Quiz().expression->Text(), question);
  EXPECT_NEAR(Quiz().slider->fill, bar - 2 * 0.075f - 0.05f, 0.01f);

  Press("Again");
  EXPECT_EQ(Paid(), 6);
  Answer(true);
  Play("tap Exit\nwait 15");
  // Called directly while the exit question is open, where an answer must earn nothing. The final
  // 8 is the first game's 6 and the two answers tapped since.
  Quiz().CheckAnswer(Quiz().question.trueID);
  Press("No");
  Answer(true);
  Play("tap Exit");
  Press("Yes");
  Leave();
  EXPECT_EQ(Paid(), 8);

  Enter("GameMath");
  EXPECT_EQ(Quiz().bestScoreValue->Text(), "70");
}

TEST_P(MathGame, TheSoundSwitchIsSavedAndShowsBothStates) {
  Enter("GameMath");
  // Kept to compare with the icon after the sound has been switched off, saved and switched on
  // again.
  const std::string sound_on = SoundController::sound->soundIcon->Text();
  Play("tap Sound\ntap Exit");
  CloseAnyAd();
  Play("until scene Games");
  EXPECT_EQ(Service<Mixer>().volume, 0);

  Enter("GameMath");
  EXPECT_EQ(SoundController::sound->soundIcon->Text(), SoundController::kMutedGlyph);
  Play("tap Sound");
  EXPECT_EQ(Service<Mixer>().volume, 1);
  EXPECT_EQ(SoundController::sound->soundIcon->Text(), sound_on);
}

}  // namespace
}  // namespace minigames::GameMath
