#pragma once

#include <vector>

#include "platform/core.h"

namespace minigames::zigzag {

struct ItemDrop {
  platform::Template droppedObject;
  int dropChance = 1;  // its lots in the draw
};

// Lays the road: straight runs and corners in turn, climbing towards +x and +z.
class Road {
 public:
  // Lays `count` sections. Decorations stand `ground_height` above the road.
  void createSection(int count, float ground_height, platform::Random& random);
  // Once, before the first section.
  void BuildDropList();

  platform::Handle<platform::Object> nextRoadSection;  // the last piece laid
  platform::Template roadStraight, roadTurn;
  int defaultRoadSize = 2;
  platform::Vec2 roadSectionLength{0, 5};  // the fewest and the most pieces of a run
  std::vector<ItemDrop> itemDrops;
  float itemDropOffset = 0.5f;
  std::vector<platform::Template> groundDetails;
  float detailsOffset = 4;

 private:
  void LayRun(float ground_height, platform::Random& random);
  void LayCorner();
  platform::Object& LayPiece(const platform::Template& piece, float yaw);

  std::vector<platform::Template> itemDropList;
  float roadDirection = 0;  // 0 or 90
  bool previousWasATurn = false;
};

}  // namespace minigames::zigzag
