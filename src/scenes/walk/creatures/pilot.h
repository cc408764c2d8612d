#pragma once

#include "world/creature.h"

namespace scenes {

// Keeps a wild flyer where the child can see it. Left to itself it climbs with every leg and soon passes out
// of the range in which it stays active, where it would hang in the air for good. Add it after the species.
class Pilot : public platform::Component {
 public:
  explicit Pilot(world::Creature& flyer) : flyer_(flyer) {}

  void OnAfterFrame() override;

 private:
  void KeepInSight();
  void GlideIn();

  world::Creature& flyer_;
};

}  // namespace scenes
