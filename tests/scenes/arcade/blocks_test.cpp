/*
 * Plays the block-tapping game from the menu to its end and checks points, the saved best and
 * coins, then tests the floating points label by itself. TapBlock finds a block by row and kind,
 * touches it and waits, so each call leaves the board settled for the next.
 */
#include "minigames/arcade/blocks/block_behavior.h"
#include "minigames/arcade/blocks/block_manager.h"
#include "minigames/arcade/rocket/game_serializer.h"
#include "platform/ui/label.h"
#include "scenes/arcade/arcade_bed.h"

namespace minigames::blocks {
namespace {

using namespace platform;

class BlocksTest : public testing_support::ArcadeBed {
 protected:
  // FAIL is reached only if no block matches. It ends this helper but not the calling test, which
  // goes on with its next step.
  void TapBlock(int row, bool right) {
    for (const BlockBehavior* block : FindAll<BlockBehavior>()) {
      if (block->Row() != row || block->canBeBroken != right) continue;
      TapAt(block->object().Position());
      return Play("wait 0.3");
    }
    FAIL() << "no such block in row " << row;
  }
};

TEST_F(BlocksTest, RightTapsScoreUntilTheClockRunsOut) {
  Enter("GameBlocks", {});
  BlockManager& game = *Find<BlockManager>();
  TapBlock(3, false);
  Play("wait 3\nuntil text 01:01");
  for (int tap = 0; tap < 20; ++tap) TapBlock(0, true);
  // A wrong block in row -1 must not end the game, just as the one in row 3 did not. Only row 0 is
  // in play.
  TapBlock(-1, false);
  EXPECT_FALSE(game.isGameOver);
  EXPECT_EQ(FindAll<BlockBehavior>().size(), 21u);

  Play("until button Leave");
  EXPECT_LE(game.currentTime, 0);
  Play("wait 1\ntap Leave\nuntil button CloseAd\ntap CloseAd\nuntil scene Games");
  EXPECT_EQ(CoinsPaid(), 0);

  Enter("GameBlocks");
  EXPECT_EQ(rocket::SavedAmount(kBestPointsKey), 20);
  EXPECT_EQ(rocket::SavedAmount(rocket::kBestHeightKey), 0) << "points must not unlock the rocket's shop";
}

TEST_F(BlocksTest, AWrongTapEndsTheGameOnce) {
  Enter("GameBlocks");
  BlockManager& game = *Find<BlockManager>();
  std::vector<int> totals;
  game.TotalScore.Subscribe(game, [&](int points) { totals.push_back(points); });
  TapBlock(0, true);
  TapBlock(0, false);
  TapBlock(0, false);
  TapBlock(0, true);
  EXPECT_THAT(totals, testing::ElementsAre(1));
  EXPECT_EQ(game.currentPoints, 1);

  Play("until button Again\nwait 1\ntap Again\nwait 1");
  // This round ends with no points, and the best of 1 must survive it.
  TapBlock(0, false);
  EXPECT_EQ(rocket::SavedAmount(kBestPointsKey), 1);
}

TEST(FloatingPointsTest, RiseAndSizeTheTotal) {
  testing_support::TestEngine engine;
  const Object& total = NewObject("TotalScore");
  TextBehavior& text = NewObject("Points").Add<TextBehavior>();
  const Label& label = text.object().Add<Label>();
  text.points = 319;
  text.upVelocity = 0.5f;
  engine.Frames(4);
  EXPECT_EQ(label.Text(), "319");
  // 319 points give a scale of 3, the whole hundreds. Four frames at 0.5 raise the label by 2, so
  // the rise counts frames and not seconds.
  EXPECT_EQ(total.LocalScale(), Vec3(3));
  EXPECT_EQ(text.object().Position().y, 2);
}

}  // namespace
}  // namespace minigames::blocks
