#pragma once

#include "art/landscape/land.h"

namespace art {

// The lands of the walk world.
enum class Region {
  kValley,  // green meadows, a lake and a river, forests and a volcano
  kCanyon,  // warm sands, striped mesas, an oasis and crystals
  kSea,     // a reef and kelp forests under open water, with a few palm islands
  kIsland,  // a small tropical island, seen from the air
};

// A land, and the places on it that a scene needs to know, as world x and z.
struct RegionMap {
  LandRef land;
  platform::Vec2 start;  // clear of trees, with the best view toward +z
  std::optional<platform::Vec2> volcano;
  float volcano_foot = 0;  // world y
  float volcano_height = 0;
};

// Slow to grow and large, so the latest one is kept, and only that. Any thread may ask.
RegionMap MapOf(Region region);

// ShowLand, and the volcano where there is one.
void ShowRegion(platform::Object& parent, Region region);

}  // namespace art
