#pragma once

#include "scenes/walk/creatures/creatures.h"
#include "scenes/walk/walk_stage.h"
#include "world/spawning/spawn_manager.h"

namespace scenes {

// What a creature arrives wanting. Meters fall slowly, so without one it would only ever stroll.
enum class Need { kFood, kWater, kSleep, kNone };

// A group that is there from the first frame. Its class must be one that roams the habitat.
struct Herd {
  std::string class_name;
  Need need;
  std::vector<platform::Vec2> places;  // from the start; the first is its home
  int latecomers = 0;                  // so many more turn up afterwards
};

// Who lives in a scene.
struct Wildlife {
  Habitat habitat;
  std::vector<Herd> herds;
  // Classes for the quests: one that notices a visitor, if there is such a one, and one that is easily
  // beaten.
  std::string to_meet;
  std::string to_beat;
};

// Adds the spawner, with an entry for each class that roams the habitat. Creatures left far behind leave, and
// turn up again ahead of the player.
world::SpawnManager& AddHerds(const WalkStage& stage, const Wildlife& wildlife, platform::Object& avatar);

}  // namespace scenes
