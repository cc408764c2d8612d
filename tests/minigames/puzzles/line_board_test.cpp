/*
 * Checks the rules for drawing lines between dots and then the levels made for them. Cells are
 * numbered row by row, and a drag is replayed as the cells it passes; the same helper draws the
 * stored routes that prove each level solvable.
 */
#include "minigames/puzzles/draw_line/line_board.h"

#include <gmock/gmock.h>

#include "minigames/puzzles/draw_line/level_maker.h"

namespace minigames::GameDrawLine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Does not release: an unfinished line stays current until the test ends it.
void Drag(LineBoard& board, const std::vector<int>& cells) {
  board.GridCellClickBegan(cells.front());
  for (const int cell : cells) board.GridCellClickMoved(cell);
}

//  A 1 A
//  B 4 B
//  6 7 8
LineBoard TwoPairs() { return LineBoard(3, 3, {.dotsPairs = {{{0}, {2}}, {{3}, {5}}}}); }

TEST(LineBoard, ADragTakesNeighboursOnlyCutsBackAndLeavesNothingUnfinished) {
  LineBoard board = TwoPairs();
  // 7 and 8 do not touch 3 and are skipped; the line goes on from 6.
  Drag(board, {3, 7, 8, 6, 7, 8});
  EXPECT_THAT(board.gridLines[1].path, ElementsAre(3, 6, 7, 8));
  board.GridCellClickMoved(7);
  EXPECT_THAT(board.gridLines[1].path, ElementsAre(3, 6, 7));
  EXPECT_FALSE(board.gridCells[8].currentlyUsed);
  board.Release();
  EXPECT_TRUE(std::ranges::none_of(board.gridCells, &GridCell::currentlyUsed));

  // No line starts at 7, which has no dot, even though the drag ends on one.
  Drag(board, {7, 8, 5});
  EXPECT_FALSE(board.CurrentLine());
}

TEST(LineBoard, AFinishedLineIsErasedByACrossingOrATouch) {
  LineBoard board = TwoPairs();
  Drag(board, {3, 4, 5});
  Drag(board, {0, 1, 4});
  EXPECT_THAT(board.gridLines[1].path, IsEmpty());
  EXPECT_THAT(board.gridLines[0].path, ElementsAre(0, 1, 4));
  board.Release();

  Drag(board, {3, 4, 5});
  Drag(board, {0, 3});  // a foreign dot is not entered, but loses its line
  EXPECT_THAT(board.gridLines[0].path, ElementsAre(0));
  EXPECT_FALSE(board.gridLines[1].completedLine);
  board.Release();

  Drag(board, {5, 4, 3});
  Drag(board, {0, 1, 2});
  // Joining the pairs is enough: 6, 7 and 8 are still empty.
  EXPECT_TRUE(board.IsSolved());
  board.GridCellClickBegan(1);
  EXPECT_FALSE(board.IsSolved());
  EXPECT_FALSE(board.CurrentLine());
}

TEST(LineLevels, EveryOneCanBeSolvedAndNoneIsShorterThanTheLast) {
  // Carried over from mission to mission, so a level may equal but not fall below any before it,
  // and each mission must end longer than the last.
  size_t longest = 0;
  for (int mission = 0; mission < kMissionCount; ++mission) {
    const std::vector<Level> levels = MakeLevels(mission);
    EXPECT_GE(levels.size(), 15u);
    const size_t longest_before = longest;
    for (const Level& level : levels) {
      LineBoard board(GridSideOf(mission), GridSideOf(mission), level);
      size_t cells = 0;
      for (const Level::DotsPair& pair : level.dotsPairs) {
        EXPECT_FALSE(board.IsSolved());
        Drag(board, pair.route);
        cells += pair.route.size();
      }
      EXPECT_TRUE(board.IsSolved());
      EXPECT_GE(cells, longest);
      longest = cells;
    }
    EXPECT_GT(longest, longest_before);
  }
}

}  // namespace
}  // namespace minigames::GameDrawLine
