#pragma once

#include "minigames/arcade/city/projectile_data.h"

namespace minigames::DestroySpace {

// A toy person, who is bowled over by a hit and leaves the scene a little later.
class Human : public platform::Component {
 public:
  static constexpr float kSecondsDown = 4.5f;

  // True when this hit knocked the person out.
  bool Damage(const ProjectileData& aProjectileData);
  void Kill(const ProjectileData& aProjectileData);

  float health = 100;
  platform::Event<> knocked_out;

 private:
  bool playerDead = false;
};

// Markers, without behaviour.
class HumanAI : public platform::Component {};
class DelayDespawn : public platform::Component {};

}  // namespace minigames::DestroySpace
