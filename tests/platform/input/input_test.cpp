/*
 * Feeds raw touches, keys and wheel turns to Input and checks what a game reads from it frame by
 * frame. Fed events show once the engine runs a frame, so each test feeds first, then runs frames,
 * then asks.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace platform {
namespace {

TEST(Input, ADoubleClickWithinOneFrameTakesFourAndStaysTouchZero) {
  testing_support::TestEngine engine;
  Input& input = Service<Input>();
  for (const float x : {10.0f, 20.0f}) {
    input.FeedTouch(0, TouchPhase::kBegan, {x, 5});
    input.FeedTouch(0, TouchPhase::kEnded, {x + 1, 5});
  }
  // Four events fed at once come out one a frame, so that no press or release is lost: began at
  // 10, ended at 11, then 20 and 21.
  for (const float x : {10.0f, 11.0f, 20.0f, 21.0f}) {
    engine.Frames();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.PointerPosition().x, x);
    EXPECT_EQ(input.PointerPressed(), x == 10 || x == 20);
    EXPECT_NE(input.PointerPressed(), input.PointerReleased());
  }
  engine.Frames();
  EXPECT_TRUE(input.Touches().empty());
}

TEST(Input, KeysMoveTheStickAndLosingTheFocusLetsGo) {
  testing_support::TestEngine engine;
  Input& input = Service<Input>();
  input.FeedKey(Key::kW, true);
  input.FeedKey(Key::kRight, true);
  input.FeedTouch(3, TouchPhase::kBegan, {});
  engine.Frames(2);
  // Up and right together give (1, 1), shortened to length 1: 1 / sqrt(2) = 0.7071.
  EXPECT_NEAR(input.Stick().x, 0.7071f, 1e-3f);
  EXPECT_NEAR(input.Stick().y, 0.7071f, 1e-3f);
  input.ReleaseAll();
  engine.Frames();
  EXPECT_EQ(input.Stick(), Vec2());
  EXPECT_TRUE(input.KeyReleased(Key::kRight));
  EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::kCancelled);
}

TEST(Input, TheWheelTurnsWhereTheMousePointsWithoutATouch) {
  testing_support::TestEngine engine;
  Input& input = Service<Input>();
  input.FeedTouch(0, TouchPhase::kMoved, {30, 40});
  input.FeedWheel(1);
  engine.Frames();
  EXPECT_EQ(input.PointerPosition(), Vec2(30, 40));
  EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace platform
