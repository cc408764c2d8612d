/*
 * Plays the jumping game by predicting where the moving floats will be when a hop lands, and
 * tapping at a moment that gives a hit or a miss. Start has to come before the first hop, because
 * touches are ignored until the game enables them. The tests follow score, coins and clean-up
 * through whole runs, with and without ads.
 */
#include "minigames/puzzles/jump/game_jump_manager.h"
#include "minigames/puzzles/jump/plane_controller.h"
#include "minigames/puzzles/jump/player_controller.h"
#include "minigames/puzzles/jump/spawner_controller.h"
#include "minigames/puzzles/jump/tovma/counters.h"
#include "minigames/puzzles/jump/ui_manager.h"
#include "platform/physics/physics.h"
#include "scenes/puzzles/puzzle_test.h"

namespace minigames::GameJump {
namespace {

using namespace platform;

class JumpGame : public testing_support::PuzzleTest {
 protected:
  static GameJumpManager& Game() { return *GameJumpManager::Instance; }
  static PlayerController& Player() { return *Game().playerController; }

  void Start() {
    Press("Play");
    Play("tap 270 500");  // too early
    ASSERT_TRUE(player_->Until([] { return !Player().touchDisable; }));
    ASSERT_EQ(Player().count, 0);
  }

  // How far from the middle of a float a hop that began now would come down.
  static float Aim() {
    // A hop lands jumpDistance ahead of where it began, while the floats keep moving. A float at x
    // = 2 going towards -x at speed 2 is at x = 1 after a hop of 0.5 seconds, and that is the
    // place compared.
    const Vec3 target = Player().object().Position() + Game().jumpDistance * kForward;
    float miss = kEndless;
    for (const PlaneController* plane : FindAll<PlaneController>()) {
      const Vec3 then = plane->object().Position() + plane->dir * plane->speed * Player().playerJump->length;
      miss = std::min(miss, glm::length(Flat(then - target)));
    }
    return miss;
  }

  // Returns when the hop is over, whether by landing or by the end of the game, so hops can follow
  // one another.
  void HopWhen(const std::function<bool()>& is_time) {
    ASSERT_TRUE(player_->Until(is_time));
    Play("tap 270 500");
    ASSERT_TRUE(player_->Until([] { return !Player().isTouched || Game().gameOver; }));
  }
  void Hop() {
    HopWhen([] { return Aim() < 1.1f; });
  }
};
INSTANTIATE_TEST_SUITE_P(Ads, JumpGame, testing::Bool(), testing_support::AdsOnOrOff);

TEST_P(JumpGame, HopsCollectsFallsAndPaysEachRunOnce) {
  Enter("GameJump");
  Start();
  for (int hop = 0; hop < 40; ++hop) Hop();
  ASSERT_FALSE(Game().gameOver);
  const int score = Tovma::ScoreManager::Instance->Score();
  EXPECT_THAT(score, testing::AllOf(testing::Gt(40), testing::Lt(120)));
  // Counts inactive objects too, so spawners and floats left behind over 40 hops cannot pile up
  // unnoticed.
  EXPECT_LT(FindAll<SpawnerController>(Among::kAll).size(), 25u);
  EXPECT_LT(FindAll<PlaneController>(Among::kAll).size(), 220u);
  EXPECT_FALSE(Game().firstPlane);

  // Waits until the nearest float would be well away from the landing point, to force a fall.
  HopWhen([] { return Aim() > 2.05f; });
  EXPECT_TRUE(Game().playerHasFallen && Game().freezeAllMovement);
  Play("until button Again");
  // Read before Again, because the next run starts from 0 coins.
  const int coins = Tovma::CoinManager::Instance->Coins();
  EXPECT_GT(coins, 0);
  Press("Again");
  Play("until button Play");
  EXPECT_EQ(Paid(), coins);

  Start();
  EXPECT_EQ(Tovma::CoinManager::Instance->Coins(), 0);
  Press("Exit");
  Play("until button Leave");
  // Fixes this run's coins at 2 whatever it began with, so the payment on leaving is known.
  Tovma::CoinManager::Instance->Reset();
  Tovma::CoinManager::Instance->AddCoins(2);
  Leave();
  EXPECT_EQ(Paid(), coins + 2);

  Enter("GameJump");
  EXPECT_EQ(Game().uiManager->bestScore->Text(), std::to_string(score));
}

TEST_P(JumpGame, RidingOutOfViewEndsTheGameAndSparesTheCharacter) {
  Enter("GameJump");
  Start();
  Hop();
  // With no further hop, the float carries the character out of view. The long wait gives the
  // float time to be cleared away, which must not take the character with it.
  Play("until button Again\nwait 30");
  EXPECT_FALSE(Game().playerHasFallen);
  ASSERT_TRUE(Game().playerController);
  EXPECT_TRUE(Player().object().IsActiveInScene());
}

TEST_P(JumpGame, LandingOnAnythingElseIsAMiss) {
  Enter("GameJump");
  Start();
  // Lies one jump ahead of the start. Hop still waits for a float to come into reach, so the miss
  // is due to the rock.
  NewObject("Rock").SetPosition({0, 0.1f, Game().jumpDistance}).Add<BoxCollider>(Vec3(1, 0.2f, 1));
  Hop();
  EXPECT_TRUE(Game().playerHasFallen);
}

}  // namespace
}  // namespace minigames::GameJump
