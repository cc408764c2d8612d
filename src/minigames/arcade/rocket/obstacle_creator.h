#pragma once

#include <vector>

#include "platform/core.h"

namespace minigames::rocket {

// Builds the shaft ahead of the rocket, in rows one unit apart, and tears it down behind.
class ObstacleCreator : public platform::Component {
 public:
  // The first is also the block of walls and floors.
  std::vector<platform::Template> obstacles;
  int wallPosition = 16;
  int rowIndexToSpawnEnemies = 30;     // rows above it get an extra block
  int rowIndexToSpawnNewEnemies = 80;  // rows from it on get an extra obstacle of any unlocked kind
  // After the n-th of these rows, n kinds are unlocked.
  std::vector<int> rowIndexesForNewEnemies{120, 180, 220, 340};
  // Three of each: a template, and its chance in each row.
  std::vector<platform::Template> powerUps;
  std::vector<float> powerUpsProbabilities;
  int obstacleSpawnBuffer = 10;  // rows for each request

  // Builds the rows from `index` on, and closes the shaft twenty rows below. An old request is ignored.
  void SpawnBlock(int index);
  // At once removes all that it has placed within ten units, walls included.
  void DestroyObstaclesAt(platform::Vec3 position);

  void SpawnRow(int i);
  // One of the first `maxEnemy` kinds; the first for 0.
  void SpawnEnemy(int height, int maxEnemy);
  void SpawnLateral(int height);
  void SpawnPowerUps(int height);

 private:
  platform::Object& Track(const platform::Template& recipe, int x, int y);
  void PlaceObstacle(int kind, int x, int y) { Track(obstacles.at(kind), x, y).SetParent(&object()); }

  int maxAvailable = 0;
  int lastSpawnedBlock = -1;
  std::vector<platform::Handle<platform::Object>> previous;
};

}  // namespace minigames::rocket
