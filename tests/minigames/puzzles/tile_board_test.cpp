/*
 * Checks the rules of the 2048 board: how a line slides and merges, when no move is left, and
 * which swipes count as moves. Boards are filled by hand, so that each result can be compared cell
 * by cell.
 */
#include "minigames/puzzles/g2048/tile_board.h"

#include <gtest/gtest.h>

namespace minigames::Game2048 {
namespace {

using Row = std::array<int, SIZE>;

TEST(TileBoard, SlidesAndMergesEachTileOnceInEveryDirection) {
  // A merge scores the value of one of its two tiles, so 2+2 adds 2. A merged tile rests for that
  // move: 4 4 8 gives 8 8, not 16.
  const struct {
    Row before, after;
    int score;
  } lines[] = {{{2, 2, 2, 2}, {4, 4, 0, 0}, 4},   {{4, 4, 8, 0}, {8, 8, 0, 0}, 4},
               {{2, 2, 4, 4}, {4, 8, 0, 0}, 6},   {{0, 2, 0, 2}, {4, 0, 0, 0}, 2},
               {{2, 4, 8, 16}, {2, 4, 8, 16}, 0}, {{8, 4, 0, 4}, {8, 8, 0, 0}, 4},
               {{0, 2, 4, 2}, {2, 4, 2, 0}, 0}};
  const struct {
    Movement movement;
    // The edge is the cell that tiles slide towards, and the step leads away from it. Moving
    // right, index 0 is {3, 0} and index 1 is {2, 0}, so one table of lines serves four
    // directions.
    Cell edge, step;
  } ways[] = {{Movement::up, {1, 0}, {0, 1}},
              {Movement::down, {2, 3}, {0, -1}},
              {Movement::left, {0, 1}, {1, 0}},
              {Movement::right, {3, 0}, {-1, 0}}};
  for (const auto& way : ways) {
    const auto cell = [&](int i) { return Cell{way.edge.x + i * way.step.x, way.edge.y + i * way.step.y}; };
    for (const auto& line : lines) {
      TileBoard board;
      for (int i = 0; i < SIZE; ++i) board.At(cell(i)) = line.before[i];
      const std::vector<Slide> slides = board.Move(way.movement);
      int score = 0;
      for (const Slide& slide : slides) score += slide.merged_value;
      EXPECT_EQ((Row{board.At(cell(0)), board.At(cell(1)), board.At(cell(2)), board.At(cell(3))}),
                line.after);
      EXPECT_EQ(score, line.score);
      EXPECT_EQ(slides.empty(), line.before == line.after);
    }
  }
}

TEST(TileBoard, IsStuckOnlyWhenFullWithoutEqualNeighbours) {
  TileBoard full;
  for (const Cell cell : TileBoard::Cells()) full.At(cell) = (cell.x + cell.y) % 2 ? 2 : 4;
  platform::Random random;
  EXPECT_TRUE(full.IsStuck());
  EXPECT_FALSE(full.AddTile(random));
  // Pairs the last corner with its neighbour in the column and then in the row, where a search
  // that stops short of the border would miss them.
  for (const Cell other : {Cell{2, 3}, Cell{3, 2}}) {
    TileBoard board = full;
    board.At({3, 3}) = board.At(other) = 64;
    EXPECT_FALSE(board.IsStuck());
  }
  full.At({1, 2}) = 0;
  EXPECT_FALSE(full.IsStuck());
  EXPECT_EQ(full.AddTile(random), (Cell{1, 2}));
}

TEST(TileBoard, TapsAndDiagonalsAreNoSwipes) {
  // Direction counts, not length: {1, 0} is a move, while the longer {60, 40} is too slanted. Up
  // is positive y here, though on the board y grows downwards.
  const std::pair<platform::Vec2, Movement> swipes[] = {
      {{0, 0}, Movement::none},    {{60, 40}, Movement::none}, {{1, 0}, Movement::right},
      {{-90, 40}, Movement::left}, {{20, 70}, Movement::up},   {{0, -5}, Movement::down}};
  for (const auto& [swipe, movement] : swipes) EXPECT_EQ(JudgeSwipe(swipe), movement);
}

}  // namespace
}  // namespace minigames::Game2048
