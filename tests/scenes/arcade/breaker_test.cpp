/*
 * Plays the ball and paddle game through the app and checks winning, losing, walls, ads, the exit
 * question, slow motion and ball speed. A tap launches the waiting ball and a held finger steers
 * the paddle, so tests tap first and then send moves. The tests reach the running game through its
 * shared instance, and some put balls or power-ups in place directly to get to a state quickly.
 */
#include "minigames/arcade/breaker/effects.h"
#include "minigames/arcade/breaker/game_break_manager.h"
#include "minigames/arcade/breaker/power_ups.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "scenes/arcade/arcade_bed.h"
#include "scenes/arcade/breaker/board.h"

namespace minigames::breaker {
namespace {

using namespace platform;
using scenes::breaker::kPaddleZ;

class BreakerTest : public testing_support::ArcadeBed {
 protected:
  static GameBreakManager& Game() { return *GameBreakManager::instance; }

  // The tap launches a ball that may still be waiting on the paddle. Each ball is then put beyond
  // the paddle's end of the board, which loses the game without a long rally.
  void LoseEveryBall() {
    TapAt({0, 0, 10});
    Play("wait 2");
    for (Ball* ball : FindAll<Ball>()) ball->object().SetPosition({0, 2, -45});
    Play("wait 0.2");
  }

  ChangeSpeed& CatchSlowMotion() {
    ChangeSpeed& slow = NewObject("Snail").Add<ChangeSpeed>();
    slow.OnPickup();
    return slow;
  }
};

TEST_F(BreakerTest, IsWonByFollowingTheBallAndPaysOnce) {
  Enter("GameBreak");
  const int blocks = FindAll<Block>().size();
  TapAt({6, 0, 10});
  Touch(TouchPhase::kBegan, {0, 0, kPaddleZ});
  for (int frame = 0; frame < 300 * kFramesPerSecond && Game().currentState == GameState::Playing; ++frame) {
    // Starting at z 100 lets the first ball found replace it. With no ball about, x stays 0 and
    // the finger goes to the middle.
    Vec3 lowest{0, 0, 100};
    for (const Ball* ball : FindAll<Ball>()) {
      if (ball->object().Position().z < lowest.z) lowest = ball->object().Position();
    }
    // The slow swing of up to 4 to either side makes the ball meet different parts of the paddle,
    // which varies its path.
    Touch(TouchPhase::kMoved, {lowest.x + 4 * std::sin(frame * 0.02f), 0, kPaddleZ});
  }
  ASSERT_EQ(Game().currentState, GameState::Completed);
  EXPECT_GT(FindObject("Paddle")->LocalScale().x, 1);
  const int score = Game().score;
  EXPECT_GT(score, 5 * blocks) << "no combo counted";
  Touch(TouchPhase::kEnded, {});
  Play("wait 1\ntap Leave\nuntil scene Games");
  EXPECT_GE(CoinsPaid(), blocks);
  EXPECT_LE(CoinsPaid(), blocks + 2) << "only two balls at once make a block pay twice";

  Enter("GameBreak");
  EXPECT_EQ(Game().best_score, score);
}

TEST_F(BreakerTest, NoBallLeavesThroughAWallInTenMinutes) {
  Enter("GameBreak");
  // A wall in place of the sea, and a block that never goes, keep the game running.
  FindObject("Bottom")->SetName("Dam").Get<Collider>()->trigger = false;
  // Nothing can hit this block any more, so the board is never cleared and the game cannot be won
  // during the run.
  Find<Block>()->object().Get<Collider>()->SetEnabled(false);
  TapAt({20, 0, -10});
  Touch(TouchPhase::kBegan, {0, 0, kPaddleZ});
  Random random;
  for (int round = 0; round < 3000; ++round) {
    Touch(TouchPhase::kMoved, {random.Range(-26.0f, 26.0f), 0, kPaddleZ});
    Play("wait 0.166");
    for (const Ball* ball : FindAll<Ball>()) {
      const Vec3 at = ball->object().Position();
      ASSERT_LT(std::abs(at.x), scenes::breaker::kHalfWidth + 2) << round;
      ASSERT_LT(at.z, scenes::breaker::kFarWall) << round;
    }
  }
  EXPECT_EQ(Game().currentState, GameState::Playing);
}

TEST_F(BreakerTest, NoShapeOfWindowPutsABlockOutOfSight) {
  Enter("GameBreak");
  Play("resize 1600 500\nwait 0.2\nresize 300 1600\nwait 0.2\nresize 540 960\nwait 0.2");
  for (const Block* block : FindAll<Block>()) ASSERT_FALSE(block->BlockIsDestroyed);
}

TEST_F(BreakerTest, ShowsAnAdForTheFirstTwoFailuresOnly) {
  Enter("GameBreak", {});
  for (int game = 0; game < 3; ++game) {
    Play("wait 31");
    // CoinsPaid counts from when the game was entered and keeps growing over the three rounds, so
    // each round is measured from its own start.
    const int paid_before = CoinsPaid();
    LoseEveryBall();
    ASSERT_EQ(Game().currentState, GameState::Failed);
    // After the third failure no ad stands in the way, so the result shows at once.
    EXPECT_EQ(Game()._objresult->IsActive(), game == 2);
    if (game < 2) Play("until button CloseAd\ntap CloseAd");
    Play("until text Good try\nwait 1");
    EXPECT_GT(Game().coin.Total(), 0);
    EXPECT_EQ(CoinsPaid() - paid_before, Game().coin.Total());
    Play("tap Again\nwait 0.2");
  }
}

TEST_F(BreakerTest, TheExitQuestionHoldsTheBallsAndASlowMotion) {
  Enter("GameBreak");
  Play("key escape\ntap 20 480\nwait 0.5");
  EXPECT_FALSE(Find<Ball>()->hasBeenLaunched);
  Play("tap No\nwait 0.2");
  TapAt({0, 0, -28});
  EXPECT_GT(Find<Ball>()->object().Get<Body>()->Velocity().z, 20)
      << "a tap behind the ball still sends it up";

  CatchSlowMotion();
  // The question comes up during a slow motion. Five seconds of waiting must not let the spell set
  // the time scale while the game is held at 0.
  Play("wait 0.3\ntap Exit\nwait 5");
  EXPECT_EQ(Time::Scale(), 0);
  Play("tap No\nwait 1");
  EXPECT_EQ(Time::Scale(), 0);
  // Answering No is not enough to go on. This tap releases the game, and the rest of the spell
  // resumes at half speed.
  TapAt({0, 0, 10});
  Play("wait 1");
  EXPECT_EQ(Time::Scale(), 0.5f);

  Play("tap Exit\nwait 0.5\ntap Yes\nuntil text Well done\nwait 0.5\ntap Again\nwait 1");
  TapAt({0, 0, 10});
  CatchSlowMotion();
  Play("wait 1");
  EXPECT_EQ(Time::Scale(), 0.5f) << "the spell that was cut short must not block the next";
  // A second catch during a running spell must not leave the game slow: 2.4 seconds later it is
  // back at full speed.
  CatchSlowMotion();
  Play("wait 2.4");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BreakerTest, TheBallKeepsItsSpeedAndNeverRunsSideways) {
  Enter("GameBreak");
  TapAt({0, 0, 10});
  Body& body = *Find<Ball>()->object().Get<Body>();
  // Speed is kept between 25 and 30, so 20 rises and 40 falls. A ball running purely sideways at
  // 28 gives a tenth, 2.8, to z and keeps 25.2 in x.
  const std::pair<Vec3, Vec3> cases[] = {
      {{0, 0, 20}, {0, 0, 25}}, {{0, 0, -40}, {0, 0, -30}}, {{-28, 0, 0}, {-25.2f, 0, 2.8f}}};
  for (const auto& [given, kept] : cases) {
    body.object().SetPosition({0, 2, -5});
    body.SetVelocity(given);
    Frame();
    EXPECT_LT(glm::distance(body.Velocity(), kept), 0.01f) << given.z;
  }
}

TEST(BreakerEffectsTest, TheFlashAndTheShakeComeToRest) {
  testing_support::TestEngine engine;
  Object& object = NewObject("Camera");
  Camera& camera = object.Add<Camera>();
  camera.background = kBlack;
  ScreenFlash& flash = object.Add<ScreenFlash>();
  ScreenShaker& shaker = object.Add<ScreenShaker>();
  shaker.Drag = 0.2f;
  shaker.Elasticity = 6.7f;
  engine.Frames();

  flash.Flash();
  // The second flash starts while the background is already white. It must still go back to black,
  // not to the white it found.
  flash.Flash();
  shaker.Shake({30, 30, 0});
  engine.Frames();
  EXPECT_EQ(camera.background, kWhite);
  EXPECT_GT(object.Position().x, 0.5f);
  engine.Wait(3);
  EXPECT_EQ(camera.background, kBlack);
  EXPECT_LT(glm::length(object.Position()), 0.01f);
}

}  // namespace
}  // namespace minigames::breaker
