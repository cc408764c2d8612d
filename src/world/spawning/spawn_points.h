#pragma once

#include <vector>

#include "platform/core.h"
#include "platform/physics/contact.h"
#include "world/spawning/spawn_manager.h"

namespace world {

// A trigger that starts one of a spawner's entries when the player first walks in, and then switches off.
class DinoSpawnManager : public platform::Component, public platform::ContactListener {
 public:
  platform::Handle<SpawnManager> Manager;
  int SpawnIndex = 0;

  void OnTriggerEnter(platform::Collider& other) override;
};

// Puts one object on each of some points, half a second apart. It keeps no count and resets nothing.
class SpawnDino : public platform::Component {
 public:
  platform::Template Dinos;
  std::vector<platform::Handle<platform::Object>> RandomPoint;
  bool IsPool = true;  // takes them from the effect pool

  void Respawn();

  void OnStart() override { Respawn(); }

 private:
  platform::Routine Place(size_t point);
};

// Keeps at least two water points laid out, on places drawn from a list.
class RandomWater : public platform::Component {
 public:
  static inline platform::Handle<RandomWater> Instance;

  platform::Template WaterPoint;
  std::vector<platform::Handle<platform::Object>> RandomPoint;
  std::vector<bool> HaveWater;  // true marks a place to avoid; a missing entry is false
  std::vector<platform::Handle<platform::Object>> Waters;

  // A water point has been used up.
  void DestroyCall(platform::Object& water);

  void OnCreate() override { Instance = this; }
  void OnStart() override { PlaceTwo(); }

 private:
  void PlaceTwo();
  size_t DrawPlace() const;
};

}  // namespace world
