/*
 * Builds rows of walls, obstacles and pick-ups on request and clears what lies twenty rows below.
 * Whatever is placed goes through Track into one list, which both the clearing in SpawnBlock and
 * DestroyObstaclesAt work from.
 */
#include "minigames/arcade/rocket/obstacle_creator.h"

#include <array>

namespace minigames::rocket {

using namespace platform;

namespace {

constexpr int kFloorDepth = 20;
constexpr float kClearedRadius = 10;
// How far to either side obstacles, and each kind of pick-up, are strewn.
constexpr int kObstacleSpread = 15;
constexpr std::array kPickUpSpreads = {5, 10, 8};

}  // namespace

void ObstacleCreator::SpawnBlock(int index) {
  // Requests should be obstacleSpawnBuffer rows apart. With 10, index 0 builds rows 0 to 9, and
  // index 5 after it would build rows 5 to 9 a second time.
  if (lastSpawnedBlock >= index) return;
  const int floor = index - kFloorDepth;
  std::erase_if(previous, [floor](Object* placed) {
    if (placed && placed->Position().y > floor) return false;
    if (placed) placed->Destroy();
    return true;
  });
  // Laid after the clearing, which would otherwise take it away, since it stands exactly at the
  // limit. At index 30 the floor is row 10; up to index 20 there is none.
  if (floor > 0) {
    for (int x = 1 - wallPosition; x <= wallPosition - 2; ++x) PlaceObstacle(0, x, floor);
  }
  for (int i = index; i < index + obstacleSpawnBuffer; ++i) SpawnRow(i);
  lastSpawnedBlock = index;
}

void ObstacleCreator::SpawnRow(int i) {
  SpawnEnemy(i, maxAvailable);
  SpawnLateral(i);
  if (rowIndexToSpawnEnemies < i) SpawnEnemy(i, 0);
  if (i >= rowIndexToSpawnNewEnemies) SpawnEnemy(i, maxAvailable);
  SpawnPowerUps(i);
  for (int j = 0; j < std::ssize(rowIndexesForNewEnemies); ++j) {
    // Runs after the row is built, so an unlock counts from the next row: 180 sets maxAvailable to
    // 2, and row 181 is the first to draw from two kinds.
    if (rowIndexesForNewEnemies[j] == i) maxAvailable = j + 1;
  }
}

void ObstacleCreator::SpawnEnemy(int height, int maxEnemy) {
  const int kind = Rng().Range(0, maxEnemy);
  PlaceObstacle(kind, Rng().Range(-kObstacleSpread, kObstacleSpread), height);
}

void ObstacleCreator::SpawnLateral(int height) {
  PlaceObstacle(0, -wallPosition, height);
  PlaceObstacle(0, wallPosition, height);
}

void ObstacleCreator::SpawnPowerUps(int height) {
  for (size_t k = 0; k < kPickUpSpreads.size(); ++k) {
    // Each kind has its own roll, so a row may get all three or none. A chance of 0.25 gives about
    // one row in four.
    if (Rng().Value() > powerUpsProbabilities.at(k)) continue;
    Track(powerUps.at(k), Rng().Range(-kPickUpSpreads[k], kPickUpSpreads[k]), height);
  }
}

void ObstacleCreator::DestroyObstaclesAt(Vec3 position) {
  std::erase_if(previous, [position](Object* placed) {
    // Entries whose object is already gone stay here; the next SpawnBlock drops them.
    if (!placed || glm::distance(placed->Position(), position) >= kClearedRadius) return false;
    placed->DestroyNow();
    return true;
  });
}

Object& ObstacleCreator::Track(const Template& recipe, int x, int y) {
  // Returns the object and not the list's handle, so the reference outlasts growth of the list.
  return *previous.emplace_back(Instantiate(recipe, Vec3(x, y, 0)));
}

}  // namespace minigames::rocket
