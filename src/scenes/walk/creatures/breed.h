#pragma once

#include "art/creature/rig.h"
#include "scenes/walk/creatures/creatures.h"
#include "world/species/record.h"

namespace scenes {

// How much a creature can take and deal, and what beating it is worth.
struct Might {
  float health;
  float damage;
  float experience;
  int coins;
};

// A class together with all that the scenes choose for it: its body, its size and its strength.
struct Breed {
  const world::SpeciesRecord& record;
  const art::Look& look;
  art::Rig rig;
  CreatureKind kind;
  std::string_view voice;  // of art::Voice, whose cries fill the record's numbered clips
  bool herbivorous = false;
  Might might{};
  float scale = 1;  // world units to the look's metre
  float size = 1;   // its Size, which scales its pushes and so sets its speeds

  bool Steered() const { return record.steering.has_value(); }
  bool Is(world::Family family) const { return record.family == family; }
  bool Jumps() const { return Is(world::Family::kSmallBiped) || Is(world::Family::kGalli); }
  // The steady speed along the body's axes, in world units, that a state's push gives at normalised time `t`.
  platform::Vec3 VelocityIn(std::string_view state, float t) const;
  // Those that the stick gives on the ground.
  float SteeredWalk() const { return kind.move_speed / 2; }
  float SteeredRun() const { return kind.move_speed; }
  float SteeredBack() const { return kind.move_speed / 8; }
};

// Throws std::out_of_range for a name that is no class. Any thread may call.
const Breed& BreedOf(std::string_view class_name);

}  // namespace scenes
