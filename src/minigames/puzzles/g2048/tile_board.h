#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/math/random.h"

namespace minigames::Game2048 {

inline constexpr int SIZE = 4;

enum class Movement { none, left, right, up, down };

// The direction of a swipe with y up; none for a tap or a diagonal.
Movement JudgeSwipe(platform::Vec2 swipe);

// What two tiles of this value pay when they merge.
int CoinsForMerge(int value);

// Columns count from the left and rows from the top.
struct Cell {
  int x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};

// One tile's way in a move.
struct Slide {
  Cell from, to;
  int merged_value = 0;  // of each of the two tiles; 0 when it met none
};

// The rules of the sliding tiles.
class TileBoard {
 public:
  static constexpr int lowestNewTileValue = 2;
  static constexpr int highestNewTileValue = 4;

  // 0 is an empty cell.
  int& At(Cell cell) { return grid_[cell.x][cell.y]; }
  int At(Cell cell) const { return grid_[cell.x][cell.y]; }

  // Empty when the move changes nothing.
  std::vector<Slide> Move(Movement movement);
  // None on a full board.
  std::optional<Cell> AddTile(platform::Random& random);
  bool IsStuck() const;

  // Row by row.
  static std::array<Cell, SIZE * SIZE> Cells();

 private:
  void SlideLine(Movement movement, int line, std::vector<Slide>& slides);

  std::array<std::array<int, SIZE>, SIZE> grid_{};
};

}  // namespace minigames::Game2048
