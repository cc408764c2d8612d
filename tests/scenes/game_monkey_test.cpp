/*
 * Lets random input loose on nine scenes, one test each, for two minutes by the engine's real
 * clock, and fails if anything was logged as an error.
 */
#include "platform/core.h"
#include "platform/scene/scenes.h"
#include "scenes/play_test.h"

namespace {

class GameMonkey : public testing_support::PlayTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Scenes, GameMonkey,
                         testing::Values("GameDrawLine", "GameMath", "Game2048", "GameMemory", "GameMole",
                                         "GameJump", "GameCar", "SelectScene", "DestroyScene"),
                         [](const auto& info) { return info.param; });

// The monkey soon finds the way out, so it is put back each time.
TEST_P(GameMonkey, TwoMinutesOfRandomPlayLogNoError) {
  Launch();
  while (platform::Time::RealNow() < 120) {
    if (platform::Service<platform::Scenes>().CurrentName() != GetParam()) Play("load " + GetParam());
    Play("monkey 0.1");
  }
  EXPECT_EQ(log_.Errors(), 0);
}

}  // namespace
