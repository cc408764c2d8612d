/*
 * Holds the rules without any scene objects. A move is worked out line by line in distances from
 * the edge the tiles move towards, so one routine serves all four directions. Each step is
 * recorded as a Slide while the grid changes.
 */
#include "minigames/puzzles/g2048/tile_board.h"

namespace minigames::Game2048 {
namespace {

// The cell of a line that is `distance` from the edge towards which the tiles move.
Cell CellOf(Movement movement, int line, int distance) {
  const int along =
      movement == Movement::right || movement == Movement::down ? SIZE - 1 - distance : distance;
  return movement == Movement::left || movement == Movement::right ? Cell{along, line} : Cell{line, along};
}

}  // namespace

Movement JudgeSwipe(platform::Vec2 swipe) {
  constexpr float kWidestSlant = 0.5f;
  const platform::Vec2 way = platform::Normalized(swipe);
  // A part below a half means a slant of less than 30 degrees from the axis. A direction of (0.6,
  // 0.8) fits neither test and gives none.
  if (way.x != 0 && std::abs(way.y) < kWidestSlant) return way.x < 0 ? Movement::left : Movement::right;
  if (way.y != 0 && std::abs(way.x) < kWidestSlant) return way.y < 0 ? Movement::down : Movement::up;
  return Movement::none;
}

int CoinsForMerge(int value) {
  constexpr std::pair<int, int> kCoins[] = {{16, 1},   {32, 2},    {64, 2},    {128, 4},    {256, 5},
                                            {512, 20}, {1024, 40}, {2048, 80}, {4096, 160}, {8192, 320}};
  for (const auto& [merging, coins] : kCoins) {
    if (merging == value) return coins;
  }
  // Values outside the table, such as 2, 4 and 8, pay nothing.
  return 0;
}

std::array<Cell, SIZE * SIZE> TileBoard::Cells() {
  std::array<Cell, SIZE * SIZE> cells;
  for (int i = 0; i < SIZE * SIZE; ++i) cells[i] = {i % SIZE, i / SIZE};
  return cells;
}

std::vector<Slide> TileBoard::Move(Movement movement) {
  std::vector<Slide> slides;
  if (movement == Movement::none) return slides;
  for (int line = 0; line < SIZE; ++line) SlideLine(movement, line, slides);
  return slides;
}

void TileBoard::SlideLine(Movement movement, int line, std::vector<Slide>& slides) {
  const auto cell = [&](int distance) { return CellOf(movement, line, distance); };
  int stop = 0;  // keeps a tile that has just merged from merging again
  for (int i = 1; i < SIZE; ++i) {
    const int value = At(cell(i));
    if (value == 0) continue;
    int target = i;
    while (target > stop && At(cell(target - 1)) == 0) --target;
    // Steps onto the equal tile and leaves `stop` just behind it. In 2 2 4 0 the 2s merge into a 4
    // and `stop` becomes 1, so the old 4 halts beside it and the line ends as 4 4 0 0.
    if (target > stop && At(cell(target - 1)) == value) stop = target--;
    if (target == i) continue;
    // Recorded before the sum below, while the target still holds its old value: 0 if it was
    // empty.
    slides.push_back({cell(i), cell(target), At(cell(target))});
    At(cell(target)) += std::exchange(At(cell(i)), 0);
  }
}

std::optional<Cell> TileBoard::AddTile(platform::Random& random) {
  std::vector<Cell> empty;
  for (const Cell cell : Cells()) {
    if (At(cell) == 0) empty.push_back(cell);
  }
  if (empty.empty()) return std::nullopt;
  const int value = random.Range(0.0f, 0.99f) < 0.9f ? lowestNewTileValue : highestNewTileValue;
  const Cell cell = random.Pick(empty);
  At(cell) = value;
  return cell;
}

bool TileBoard::IsStuck() const {
  return std::ranges::none_of(Cells(), [&](Cell cell) {
    // Looking only left and up is enough, as each neighbouring pair is met from its right or lower
    // cell.
    return At(cell) == 0 || (cell.x > 0 && At(cell) == At({cell.x - 1, cell.y})) ||
           (cell.y > 0 && At(cell) == At({cell.x, cell.y - 1}));
  });
}

}  // namespace minigames::Game2048
