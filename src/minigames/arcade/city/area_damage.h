#pragma once

#include "minigames/arcade/city/projectile_data.h"
#include "platform/render/view.h"

namespace minigames::DestroySpace {

// A sphere that grows while its damage fades.
struct AreaDamageData {
  platform::Vec3 position;
  float damage = 10;
  float sourceDamage = 10;
  float strength = 5;
  float start = 3;  // the first radius
  float radius = 3;
  float size = 0;  // what the radius gains over the whole life
  float lifeTime = 0.3f;
  float sourceLifeTime = 0.3f;
  float lifePercentage = 1;  // the share that is left
};

struct HitData {
  platform::Handle<platform::Object> hitObject;
};

// One explosion. It pushes and damages each object once, in the first frame in which it reaches it.
class AreaDamage : public platform::Component {
 public:
  void Initialize(const AreaDamageData& anAreaDamageData, platform::Object* aSender = nullptr);

 private:
  void OnFrame() override;
  void Strike(platform::Object& target);

  AreaDamageData areaDamageData;
  std::vector<uint64_t> damagedList;  // object ids
  ProjectileData projectileData;      // shared by all of its hits
  platform::Handle<platform::View> sphere;
};

// The service that starts explosions and delivers their hits.
class AreaDamageManager {
 public:
  void Initialize();
  void AddAreaDamage(platform::Vec3 aPosition, platform::Object* aSender = nullptr);
  // Hitting a person weakens the record's push for good.
  static void AreaDamage(ProjectileData& aProjectileData, const HitData& aHitData);

  bool areaDamageDebug = true;  // explosions show their spheres

 private:
  int areaDamageCounter = 0;
  platform::Handle<platform::Object> areaDamageHolder;
};

}  // namespace minigames::DestroySpace
