#pragma once

#include "scenes/walk/creatures/creatures.h"
#include "scenes/walk/walk_stage.h"
#include "world/spawning/spawn_manager.h"

namespace scenes {

// What a creature arrives wanting. Meters fall slowly, so without one it would only ever stroll.
enum class Need { kFood, kWater, kSleep, kNone };

// A group that is there from the first frame, and is made up again near its home.
struct Herd {
  std::string class_name;
  Need need;
  std::vector<platform::Vec2> places;  // from the start; the first is its home
  bool follows = false;                // it is made up round the player instead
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

// Adds the spawner, with an entry for each herd and then for every other class that roams the habitat. Those
// others turn up round the player, wherever that goes.
world::SpawnManager& AddHerds(const WalkStage& stage, const Wildlife& wildlife, platform::Object& avatar);

}  // namespace scenes
