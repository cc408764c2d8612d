#pragma once

#include "scenes/walk/creatures/creatures.h"
#include "scenes/walk/walk_stage.h"
#include "world/spawning/spawn_manager.h"

namespace scenes {

// A group that is there from the first frame, and is made up again near its home.
struct Herd {
  std::string class_name;
  std::vector<platform::Vec2> places;  // from the start; the first is its home
  bool follows = false;                // it is made up round the player instead
};

// Adds the spawner, with an entry for each herd and then for every other class that roams the habitat. Those
// others turn up round the player, wherever that goes.
world::SpawnManager& AddHerds(const WalkStage& stage, Habitat habitat, const std::vector<Herd>& herds,
                              platform::Object& avatar);

}  // namespace scenes
