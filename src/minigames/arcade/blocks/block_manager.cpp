/*
 * Runs the clock, the score and the supply of rows for one game. The first right tap starts the
 * countdown, and each further one adds points and a row through OnBlockBreak. The game ends
 * through OnGameOver, called either by OnFrame when the time is up or by a block that was tapped
 * wrongly. The screen learns of all this through events.
 */
#include "minigames/arcade/blocks/block_manager.h"

#include "minigames/arcade/blocks/block_behavior.h"
#include "minigames/arcade/rocket/camera_work.h"
#include "minigames/arcade/rocket/game_serializer.h"

namespace minigames::blocks {

using namespace platform;

namespace {

constexpr int kPointsPerColor = 50;
constexpr float kColorShare = 0.01f;  // of the way, each frame
constexpr float kEntryHeight = 16;
constexpr float kAdSeconds = 600;

}  // namespace

void BlockManager::OnFrame() {
  if (isGameOver) return;
  // The time stands still until the first right tap, so the label shows 01:01 at first.
  if (started) currentTime -= Time::Delta();
  if (currentTime <= 0) {
    LogInfo("GameOver");
    OnGameOver();
  } else {
    // Part seconds are dropped: 59.9 shows as 00:59, and the last second as 00:00.
    const int seconds = static_cast<int>(currentTime);
    TimeLabel.Raise(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  }
  rocket::FadeBackground(colors[currentColor], kColorShare);
}

void BlockManager::MoveDown() {
  for (BlockBehavior* block : object().AllInChildren<BlockBehavior>()) block->MoveDown();
}

void BlockManager::OnBlockBreak() {
  // Looks at the points before this tap is added. With one point a block the colour changes at 1,
  // 51 and 101 points, that is on the 2nd, 52nd and 102nd right tap. `colors` must not be empty.
  if (currentPoints % kPointsPerColor == 1) currentColor = (currentColor + 1) % std::ssize(colors);
  if (isGameOver) return;
  // No points yet marks the first right tap, which starts the clock.
  if (currentPoints == 0) {
    CheckShowTutorial.Raise();
    started = true;
  }
  currentPoints += pointsPerBlock;
  CurrentPoints.Raise(currentPoints);
  AddRow(kTopRow, kEntryHeight, false);
}

void BlockManager::AddRow(int row, float y, bool initial) {
  // Drawn once for the whole row, so that a single column gets the right block.
  const int right = Rng().Range(0, kColumns);
  for (int column = 0; column < kColumns; ++column) {
    const Template& recipe = Rng().Pick(column == right ? rightBlocks : wrongBlocks);
    Object& made = Instantiate(recipe, {ColumnX(column), y, 0}).SetParent(&object());
    BlockBehavior& block = *made.Get<BlockBehavior>();
    block.canBeBroken = column == right;
    block.isInitial = initial;
    block.startY = row;
  }
}

void BlockManager::OnGameOver() {
  // The clock and a wrong tap can both end the game; the exchange lets the first through and turns
  // the others away, so the score is reported once.
  if (std::exchange(isGameOver, true)) return;
  started = false;
  TotalScore.Raise(currentPoints);
  if (twitter_share) twitter_share->score = currentPoints;
  const float best = rocket::KeepBest(kBestPointsKey, currentPoints);
  // Only a draw of 1 picks the rare ad. If the picked template is unset nothing is placed, even
  // when the other one is set.
  if (const Template& ad = Rng().Range(0, 10) == 1 ? rare_ad : usual_ad) Instantiate(ad).Destroy(kAdSeconds);
  ShowBestScore.Raise();
  UpdateBestScore.Raise(static_cast<int>(best));
}

}  // namespace minigames::blocks
