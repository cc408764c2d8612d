#pragma once

#include <string>
#include <vector>

#include "minigames/arcade/rocket/social.h"
#include "platform/audio/speaker.h"
#include "platform/core.h"

namespace minigames::blocks {

// The key of the best points. The record has the form of the rocket's best height.
inline constexpr char kBestPointsKey[] = "lastBlockScore";

// One timed game of tapping the right block of the lowest row. The blocks are its children.
class BlockManager : public platform::Component {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kTopRow = 5;
  static constexpr float ColumnX(int column) { return 2.0f * column - 2; }

  int pointsPerBlock = 1;
  std::vector<platform::Template> wrongBlocks, rightBlocks;
  platform::Template rare_ad, usual_ad;  // One of them is placed at the end, if it is set.
  std::vector<platform::Color> colors;   // of the background
  platform::Handle<platform::Speaker> audio_player;
  platform::Handle<rocket::ShareTwitter> twitter_share;

  int currentPoints = 0;
  float currentTime = 61;  // seconds left
  bool isGameOver = false;
  bool started = false;  // The clock runs, from the first right tap.
  int currentColor = 0;

  // For the screen.
  platform::Event<> CheckShowTutorial;
  platform::Event<int> CurrentPoints;
  platform::Event<const std::string&> TimeLabel;
  platform::Event<int> TotalScore;
  platform::Event<> ShowBestScore;
  platform::Event<int> UpdateBestScore;

  // Places a row with one right block at the height `y`, from where it slides to `row`.
  void AddRow(int row, float y, bool initial);
  // Moves every row down by one.
  void MoveDown();
  // Scores, and brings in a new row.
  void OnBlockBreak();
  // Only the first call counts.
  void OnGameOver();

 private:
  void OnFrame() override;
};

}  // namespace minigames::blocks
