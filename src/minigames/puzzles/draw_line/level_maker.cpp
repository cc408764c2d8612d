#include "minigames/puzzles/draw_line/level_maker.h"

#include <optional>

#include "minigames/puzzles/draw_line/line_board.h"
#include "platform/math/random.h"

namespace minigames::GameDrawLine {
namespace {

using platform::Random;

// What a mission's first level and its last one have.
struct Plan {
  int side;
  int first_pairs, last_pairs;
  int first_cells, last_cells;
};
constexpr Plan kPlans[kMissionCount] = {
    {4, 2, 3, 6, 14}, {5, 3, 4, 14, 21}, {6, 4, 5, 21, 28}, {7, 5, 6, 28, 36}};

constexpr int kShortestRoute = 3;
constexpr int kUnreached = -1;

// The shortest way over free cells from `start` to a random cell that makes it `length` cells long. It is
// straight where it can be, and bends round the routes made before.
std::optional<std::vector<int>> FindRoute(const LineBoard& grid, const std::vector<bool>& taken, int start,
                                          int length, Random& random) {
  std::vector<int> came_from(taken.size(), kUnreached);
  std::vector<int> frontier = {came_from[start] = start};
  for (int step = 1; step < length; ++step) {
    std::vector<int> next;
    for (const int cell : frontier) {
      for (const int neighbour : grid.gridCells[cell].adjacents) {
        if (taken[neighbour] || came_from[neighbour] != kUnreached) continue;
        came_from[neighbour] = cell;
        next.push_back(neighbour);
      }
    }
    frontier = std::move(next);
  }
  if (frontier.empty()) return std::nullopt;
  std::vector<int> route = {random.Pick(frontier)};
  while (route.back() != start) route.push_back(came_from[route.back()]);
  return route;
}

// None when the routes that were drawn leave no room for the rest.
std::optional<Level> TryLevel(const LineBoard& grid, int pairs, int cells, Random& random) {
  std::vector<int> lengths(pairs, kShortestRoute);
  for (int spare = cells - pairs * kShortestRoute; spare > 0; --spare) ++random.Pick(lengths);

  Level level;
  std::vector<bool> taken(grid.gridCells.size());
  for (const int length : lengths) {
    int start = 0;
    do start = random.Pick(grid.gridCells).index;
    while (taken[start]);
    const std::optional<std::vector<int>> route = FindRoute(grid, taken, start, length, random);
    if (!route) return std::nullopt;
    for (const int cell : *route) taken[cell] = true;
    level.dotsPairs.push_back({.firstDot = {route->front()}, .secondDot = {route->back()}, .route = *route});
  }
  return level;
}

}  // namespace

int GridSideOf(int mission) { return kPlans[mission].side; }

std::vector<Level> MakeLevels(int mission) {
  const Plan& plan = kPlans[mission];
  const LineBoard grid(plan.side, plan.side, {});
  Random random(mission + 1);
  std::vector<Level> levels;
  while (levels.size() < kLevelsPerMission) {
    const float share = static_cast<float>(levels.size()) / (kLevelsPerMission - 1);
    const int pairs = platform::RoundToInt(platform::Lerp(plan.first_pairs, plan.last_pairs, share));
    const int cells = platform::RoundToInt(platform::Lerp(plan.first_cells, plan.last_cells, share));
    if (std::optional<Level> level = TryLevel(grid, pairs, cells, random))
      levels.push_back(std::move(*level));
  }
  return levels;
}

}  // namespace minigames::GameDrawLine
