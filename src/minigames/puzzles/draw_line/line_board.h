#pragma once

#include "minigames/puzzles/draw_line/level.h"

namespace minigames::GameDrawLine {

// In place of an index.
inline constexpr int kNone = -1;

struct GridCell {
  bool OneOfAdjacents(int adjacentIndex) const;
  // Frees it. A dot keeps its line and its target.
  void Reset();

  int index = 0;
  bool currentlyUsed = false;
  bool isEmpty = true;      // not a dot
  int tragetIndex = kNone;  // the dot that a line through this cell is heading for
  int gridLineIndex = kNone;
  int elementPairIndex = kNone;
  std::vector<int> adjacents;  // right, left, up, down
};

// One pair's line.
struct Line {
  int GetFirstPathElement() const { return path.empty() ? kNone : path.front(); }
  int GetLastPathElement() const { return path.empty() ? kNone : path.back(); }

  int index = 0;
  std::vector<int> path;  // cells in the order of the drag
  bool completedLine = false;
};

// The rules of joining dots.
class LineBoard {
 public:
  enum class Step { kNothing, kCutBack, kExtended, kConnected };

  // Throws std::out_of_range for a dot outside the grid.
  LineBoard(int rows, int columns, const Level& level);

  // A finger comes down on a cell: it starts a line at a free dot, and erases a complete line.
  void GridCellClickBegan(int cell);
  // The finger is over a cell. Only a neighbour of the line's last one counts.
  Step GridCellClickMoved(int cell);
  // The finger lifts; an unfinished line goes.
  void Release();
  void ClearPath(Line& line);

  // The line being drawn, or null.
  const Line* CurrentLine() const { return currentLine == kNone ? nullptr : &gridLines[currentLine]; }
  bool IsSolved() const;

  std::vector<GridCell> gridCells;
  std::vector<Line> gridLines;

 private:
  void DefineAdjacents(int row, int column);
  void AddAdjacent(GridCell& cell, int row, int column) const;
  // Frees the cells after `cell`, or all when it is not on the line.
  void RemoveElements(Line& line, int cell);

  int numberOfRows, numberOfColumns;
  int currentLine = kNone;
};

}  // namespace minigames::GameDrawLine
