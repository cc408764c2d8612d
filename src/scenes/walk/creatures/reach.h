#pragma once

#include "world/creature.h"

namespace scenes {

// Switches a collider on for as long as its creature attacks. Mouths and horns are at one height, and
// opponents come in all sizes, so this is what lets a giant hit a dwarf and the dwarf hit back.
class Reach : public platform::Component {
 public:
  Reach(world::Creature& creature, platform::Collider& collider) : creature_(creature), collider_(collider) {}

  void OnEnable() override { collider_.SetEnabled(false); }
  void OnPhysicsStep() override { collider_.SetEnabled(creature_.OnAttack); }

 private:
  world::Creature& creature_;
  platform::Collider& collider_;
};

}  // namespace scenes
