/*
 * Holds the rules for joining pairs of dots on a grid by dragging. A touch on a free dot sets
 * currentLine, moves extend, shorten or complete that line, and lifting the finger erases it if it
 * is unfinished. A line's path and the marks in its cells describe the same state, so cells are
 * freed through RemoveElements, which updates both.
 */
#include "minigames/puzzles/draw_line/line_board.h"

#include <algorithm>

namespace minigames::GameDrawLine {

bool GridCell::OneOfAdjacents(int adjacentIndex) const {
  return std::ranges::count(adjacents, adjacentIndex) > 0;
}

void GridCell::Reset() {
  currentlyUsed = false;
  if (isEmpty) tragetIndex = gridLineIndex = kNone;
}

LineBoard::LineBoard(int rows, int columns, const Level& level)
    : numberOfRows(rows), numberOfColumns(columns) {
  for (int index = 0; index < rows * columns; ++index) {
    gridCells.push_back({.index = index});
    // Neighbours are stored as computed indices, so cells that are not added yet can be named. On
    // a 5 by 5 grid, cell 7 is row 1, column 2, and gets 8, 6, 2 and 12.
    DefineAdjacents(index / columns, index % columns);
  }
  for (const Level::DotsPair& pair : level.dotsPairs) {
    const int number = static_cast<int>(gridLines.size());
    gridLines.push_back({.index = number});
    const int first = pair.firstDot.index, second = pair.secondDot.index;
    for (const auto& [own, other] : {std::pair(first, second), std::pair(second, first)}) {
      GridCell& dot = gridCells.at(own);
      dot.isEmpty = false;
      dot.gridLineIndex = dot.elementPairIndex = number;
      dot.tragetIndex = other;
    }
  }
}

void LineBoard::DefineAdjacents(int row, int column) {
  GridCell& cell = gridCells[row * numberOfColumns + column];
  AddAdjacent(cell, row, column + 1);
  AddAdjacent(cell, row, column - 1);
  AddAdjacent(cell, row - 1, column);
  AddAdjacent(cell, row + 1, column);
}

void LineBoard::AddAdjacent(GridCell& cell, int row, int column) const {
  if (row >= 0 && row < numberOfRows && column >= 0 && column < numberOfColumns)
    cell.adjacents.push_back(row * numberOfColumns + column);
}

void LineBoard::GridCellClickBegan(int cell) {
  Release();
  GridCell& touched = gridCells[cell];
  // After Release only complete lines hold cells, so a line index found here means a complete line
  // or a free dot.
  if (touched.gridLineIndex == kNone) return;
  Line& line = gridLines[touched.gridLineIndex];
  if (line.completedLine) return ClearPath(line);
  touched.currentlyUsed = true;
  line.path = {cell};
  currentLine = line.index;
}

LineBoard::Step LineBoard::GridCellClickMoved(int cell) {
  if (currentLine == kNone) return Step::kNothing;
  Line& line = gridLines[currentLine];
  const GridCell& previous = gridCells[line.GetLastPathElement()];
  if (!previous.OneOfAdjacents(cell)) return Step::kNothing;

  GridCell& next = gridCells[cell];
  if (next.currentlyUsed && next.gridLineIndex == line.index) {
    RemoveElements(line, cell);
    return Step::kCutBack;
  }
  // Must come before the cell is claimed below, because clearing the other line resets this cell
  // too.
  if (next.currentlyUsed) ClearPath(gridLines[next.gridLineIndex]);
  if (!next.isEmpty && cell != previous.tragetIndex) return Step::kNothing;

  next.currentlyUsed = true;
  next.gridLineIndex = line.index;
  line.path.push_back(cell);
  if (next.isEmpty) {
    // Hands the target on along the path: from dot 0 heading for dot 2, cell 1 gets 2, which lets
    // the next move enter that dot.
    next.tragetIndex = previous.tragetIndex;
    return Step::kExtended;
  }
  line.completedLine = true;
  currentLine = kNone;
  return Step::kConnected;
}

void LineBoard::Release() {
  if (currentLine != kNone) ClearPath(gridLines[currentLine]);
  currentLine = kNone;
}

void LineBoard::ClearPath(Line& line) {
  RemoveElements(line, kNone);
  line.completedLine = false;
}

void LineBoard::RemoveElements(Line& line, int cell) {
  for (; !line.path.empty() && line.path.back() != cell; line.path.pop_back())
    gridCells[line.path.back()].Reset();
}

// True for a board without lines.
bool LineBoard::IsSolved() const { return std::ranges::all_of(gridLines, &Line::completedLine); }

}  // namespace minigames::GameDrawLine
