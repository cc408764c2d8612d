/*
 * Checks tweens by stepping an engine of 30 frames a second and comparing values at known moments.
 * Easing is mostly linear, so that the expected value follows from the time passed. The tests also
 * cover how tweens end: by finishing, by being killed, with their target or callback owner, or
 * through an exception.
 */
#include "platform/animation/tween.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace platform {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  testing_support::TestEngine engine_;
  Object& owner_ = NewObject("Owner");
  Object& ball_ = NewObject("Ball");
};

TEST(EasingTest, EveryKindRunsFromZeroToOneWithoutAJump) {
  for (int kind = 0; kind <= static_cast<int>(Ease::kOutBounce); ++kind) {
    const auto ease = static_cast<Ease>(kind);
    // A step jumps by nature. The other kinds may change by at most 0.02 per thousandth of the
    // way.
    if (ease == Ease::kStep) continue;
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02f) << kind << " at " << i;
    }
  }
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheEarlierOneEnded) {
  int completions = 0;
  TweenPosition(ball_, {10, 0, 0}, 1);
  // Starts after two seconds from x = 10, where the first tween ended, and not from the 0 that
  // held when it was made. At 2.5 seconds it is halfway back, at 5.
  TweenPosition(ball_, {0, 0, 0}, 1).Delay(2).Easing(Ease::kLinear).OnComplete(owner_, [&] {
    ++completions;
  });
  engine_.Frames(75);
  EXPECT_NEAR(ball_.Position().x, 5, 1e-3f);
  EXPECT_EQ(completions, 0);
  engine_.Frames(15);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ball_.Position(), Vec3(0));
  EXPECT_FALSE(IsTweening(ball_));
}

TEST_F(TweenTest, NoCallbackFollowsAKillOrTheEndOfTargetOrOwner) {
  Object& doomed = NewObject("Doomed");
  const auto fail = [] { ADD_FAILURE(); };
  TweenScale(ball_, Vec3(3), 1).Easing(Ease::kLinear).OnComplete(owner_, fail);
  TweenPosition(ball_, Axis::kY, 5, 0.1f).Delay(1).OnComplete(owner_, fail);
  TweenScale(doomed, Vec3(3), 1).OnComplete(owner_, fail);
  // Here the destroyed object owns just the callback. The tween itself runs on, so owner_ still
  // reaches 3.
  TweenScale(owner_, Vec3(3), 1).OnComplete(doomed, fail);
  engine_.Frames(15);
  KillTweens(ball_);
  doomed.Destroy();
  engine_.Frames(60);
  // Killed after half a second, the scale stays halfway between 1 and 3. The delayed move had not
  // begun, so y is untouched.
  EXPECT_NEAR(ball_.LocalScale().x, 2, 1e-3f);
  EXPECT_EQ(ball_.Position().y, 0);
  EXPECT_EQ(owner_.LocalScale().x, 3);
}

TEST_F(TweenTest, AnglesTakeTheShortestWay) {
  ball_.SetRotation(Euler(0, 350, 0));
  // From 350 to 30 is 40 degrees forwards, so halfway is 370, which is 10. The long way round
  // would give 190.
  TweenEuler(ball_, {0, 30, 0}, 1).Easing(Ease::kLinear);
  engine_.Frames(15);
  EXPECT_NEAR(ToEuler(ball_.Rotation()).y, 10, 0.01f);
}

struct Bobber : Component {
  Routine Bob() {
    // Two loops of half a second: up to 4, then back to 0. Unscaled time keeps them going while
    // the scale is 0, unlike the test's own scale tween.
    co_await TweenLocalPosition(object(), {0, 4, 0}, 0.5f).Loops(2, Tween::Loop::kBackAndForth).Unscaled();
    done = true;
  }
  bool done = false;
};

TEST_F(TweenTest, ARoutineAwaitsAnUnscaledLoopWhileTimeStands) {
  Time::SetScale(0);
  TweenScale(ball_, Vec3(2), 0.1f);
  Bobber& bobber = ball_.Add<Bobber>();
  bobber.Run(bobber.Bob());
  engine_.Frames(15);
  EXPECT_NEAR(ball_.Position().y, 4, 1e-3f);
  EXPECT_FALSE(bobber.done);
  // One frame more than the second half needs, which gives the routine time to resume.
  engine_.Frames(16);
  EXPECT_TRUE(bobber.done);
  EXPECT_EQ(ball_.Position().y, 0);
  EXPECT_EQ(ball_.LocalScale().x, 1);
}

TEST_F(TweenTest, APathKeepsAnEvenPaceFacesAheadAndAnnouncesEachWaypoint) {
  std::vector<int> reached;
  // From the origin the legs measure 1, 3 and 10, so 14 units in 1.4 seconds. After 6 frames the
  // ball has gone 2 units, past waypoints 0 (the start) and 1.
  TweenPath(ball_, {{0, 0, 1}, {0, 0, 4}, {8, 6, 4}}, 1.4f,
            {.subdivisions = 1,
             .facing = PathOptions::Facing::kAheadYawOnly,
             .on_waypoint = [&](int index) { reached.push_back(index); }})
      .Easing(Ease::kLinear);
  engine_.Frames(6);
  EXPECT_NEAR(ball_.Position().z, 2, 1e-3f);
  EXPECT_EQ(reached, (std::vector{0, 1}));
  engine_.Frames(36);
  EXPECT_EQ(reached, (std::vector{0, 1, 2, 3}));
  EXPECT_EQ(ball_.Position(), Vec3(8, 6, 4));
  // The last leg also climbs, but with yaw alone the ball faces level to the right.
  EXPECT_LT(Angle(ball_.Forward(), kRight), 0.1f);
}

TEST_F(TweenTest, ACurvedPathRoundsItsCornerAndMayBeKilledFromAWaypoint) {
  const auto stop_at_corner = [&](int index) {
    if (index == 1) KillTweens(ball_);
  };
  TweenPath(ball_, {{0, 0, 10}, {10, 0, 10}}, 10, {.on_waypoint = stop_at_corner}).Easing(Ease::kLinear);
  engine_.Frames(100);
  // Before the corner the curve swings out to the far side, so x is negative. The kill then comes
  // from within the tween's own callback, and the ball stays at the corner.
  EXPECT_LT(ball_.Position().x, -0.3f);
  engine_.Frames(200);
  EXPECT_LT(glm::distance(ball_.Position(), Vec3(0, 0, 10)), 0.1f);
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  const Vec3 home(1, 2, 3);
  ball_.SetPosition(home);
  TweenShake(ball_, 0.4f, {.strength = 2});
  float farthest = 0;
  for (int frame = 0; frame < 12; ++frame) {
    engine_.Frames(1);
    farthest = std::max(farthest, glm::distance(ball_.Position(), home));
  }
  // The full strength must be reached as well as not exceeded, so a shake that barely moves fails
  // too.
  EXPECT_NEAR(farthest, 2, 0.01f);
  EXPECT_EQ(ball_.Position(), home);
}

TEST_F(TweenTest, OneThatThrowsIsLoggedOnceAndEnds) {
  const Tween tween = TweenValue(ball_, 0, 1, 0.1f, [](float) { throw std::runtime_error("broken"); });
  engine_.Frames(10);
  EXPECT_FALSE(tween.IsActive());
  // A tween that went on after the exception would log another error with each frame.
  EXPECT_EQ(engine_.Errors(), 1);
}

}  // namespace
}  // namespace platform
