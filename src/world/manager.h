#pragma once

#include <memory>
#include <vector>

#include "platform/core.h"
#include "platform/physics/terrain.h"
#include "world/layers.h"

namespace world {

class Creature;

// Creatures in the order they joined. Those that have been destroyed drop out by themselves.
class CreatureList {
 public:
  // Does nothing when it is there already.
  void Add(Creature& creature);
  void Remove(const Creature& creature);
  bool Contains(const Creature& creature) const;
  // A copy, so the list may change while it is being gone through.
  std::vector<Creature*> Members() const;

 private:
  std::vector<platform::Handle<Creature>> members_;
};

// The settings and lists that a scene's creatures share. It belongs on the main camera, whose place and
// heading they read from it.
class Manager : public platform::Component {
 public:
  // Every creature counts as unseen, and so goes inactive.
  bool IsPause = false;
  // Every creature stays active wherever it is, even in a pause.
  bool RealtimeGame = false;
  // Physics steps for which a body lies; 0 keeps it.
  int TimeAfterDead = 10000;
  // Ground whose normal rises no more than this is steep.
  float MaxSlope = 0.7f;
  // Find the ground by a ray against `walkableLayer`, not from the terrain.
  bool UseRaycast = false;
  bool HaveWater = true;
  bool HaveFood = true;
  platform::LayerMask walkableLayer = platform::LayerMask::Of(kWalkLayer);
  int waterLayer = kWaterLayer;
  platform::LayerMask treeLayer = platform::LayerMask::Of(kTreeLayer);
  // The effect of a blow.
  platform::Template blood;

  CreatureList creaturesList;
  CreatureList deadList;  // the carnivores' food

  // The scene's terrain, found on creation; null when it has none.
  std::shared_ptr<const platform::Terrain> t;
  // Cells along a side of the grass map. 0 takes the height map's.
  float tres = 512;

  // The scene's manager, or null. It is found even before its own created call.
  static Manager* Current();

  // Where a world point lies on the grass map, in cells. Needs a terrain.
  platform::Vec2 GrassCell(platform::Vec3 point) const { return t->Fraction(point) * tres; }
  // Whether any kind of grass grows in a cell; never outside the map.
  bool HasGrass(platform::Vec2 cell) const;

  void OnCreate() override;
};

}  // namespace world
