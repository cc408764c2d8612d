#pragma once

#include "minigames/arcade/city/projectile_data.h"
#include "platform/audio/clip.h"

namespace minigames::DestroySpace {

struct DestructibleData {
  std::string type = "Default";
  float shakeRange = 5;
  float shakeReduction = 5;  // a second
  bool destroyed = false;
  float health = 100;
  platform::Clip ExplosionClip;  // while a building sinks
  platform::Clip CollisionClip;  // when one is shaken
  float lifetime = 3;            // of the debris; negative keeps it

  // Carried along for scenes to use; the rules do not read them.
  int score = 10, mass = 0;
  bool dynamic = false, reParent = false;
  std::string impact = "Default", explosion = "Default";
  std::vector<std::string> spawners, pickUps;
};

// Something with health, which is thrown up as debris when that is gone.
class Destructible : public platform::Component {
 public:
  virtual void InitializeSpecific() {}
  virtual void Damage(const ProjectileData& aProjectileData);
  virtual void Kill() { Kill({}); }
  virtual void Kill(const ProjectileData& aProjectileData);

  DestructibleData destructibleData;

 private:
  void OnStart() override { InitializeSpecific(); }
};

// The service that holds the debris.
class DestructibleManager {
 public:
  struct Registration {
    std::string type = "Dynamic";
    std::string exclude = "None";  // objects with this in their name are passed over
    bool reParent = false;
  };

  void Initialize();

  // A record for each object that shows a mesh, from `parent` down or only below it. Nothing is changed.
  static std::vector<DestructibleData> AddDestructible(platform::Object& parent,
                                                       const Registration& registration);
  static std::vector<DestructibleData> AddDestructiblesFromChildren(platform::Object& parent,
                                                                    const Registration& registration);

  platform::Handle<platform::Object> debrisHolder;
};

}  // namespace minigames::DestroySpace
