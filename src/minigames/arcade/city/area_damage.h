#pragma once

#include <limits>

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
  float end = 15;   // the last, for information: `size` decides
  float radius = 3;
  float size = 0;  // what the radius gains over the whole life
  float lifeTime = 0.3f;
  float sourceLifeTime = 0.3f;
  float lifePercentage = 1;  // the share that is left
};

struct HitData {
  platform::Handle<platform::Object> hitObject;
  // An explosion leaves these as they are.
  bool result = false;
  platform::Vec3 direction = platform::kUp, position;
  float distance = std::numeric_limits<float>::infinity();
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
  // Explosions are all alike, whichever `aSet` is named.
  void AddAreaDamage(std::string_view aSet, platform::Vec3 aPosition, platform::Object* aSender = nullptr);
  // Hitting a person weakens the record's push for good.
  static void AreaDamage(ProjectileData& aProjectileData, const HitData& aHitData);

  bool areaDamageDebug = true;  // explosions show their spheres

 private:
  int areaDamageCounter = 0;
  platform::Handle<platform::Object> areaDamageHolder;
};

}  // namespace minigames::DestroySpace
