#include "scenes/puzzles/puzzle_test.h"

namespace {

class PuzzleMonkey : public testing_support::PlayTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Scenes, PuzzleMonkey,
                         testing::Values("GameDrawLine", "GameMath", "Game2048", "GameMemory", "GameMole",
                                         "GameJump"),
                         [](const auto& info) { return info.param; });

// The monkey soon finds the way out, so it is put back each time.
TEST_P(PuzzleMonkey, TwoMinutesOfRandomPlayLogNoError) {
  Launch();
  while (platform::Time::RealNow() < 120) {
    if (platform::Service<platform::Scenes>().CurrentName() != GetParam()) Play("load " + GetParam());
    Play("monkey 0.1");
  }
  EXPECT_EQ(log_.Errors(), 0);
}

}  // namespace
