#pragma once

#include "minigames/arcade/city/projectile_data.h"
#include "platform/audio/speaker.h"

namespace minigames::DestroySpace {

class Vehicle;

// The smoke, and later the fire, of a damaged car. They rise from its descendant "VanSmoke".
class VehicleDamageEffect : public platform::Component {
 public:
  enum class Kind { kSmoke, kFire };

  void Initialize(Vehicle& car);
  void AddSmokeOrFire(Kind type);
  // Puts both out, and removes the component.
  void Destroy();
  // Searches from the last child to the first, and descendants before their parent.
  static platform::Object* FindChild(const platform::Object* object, std::string_view name);

  float damagePerSecondWhenOnFire = 1;

 private:
  void OnFrame() override;

  platform::Handle<Vehicle> vehicle;
  platform::Handle<platform::Object> referenceObject, smoke, fire;
  bool onFire = false;
  float damageTimer = 1;
};

// A car. It smokes, burns and at last bursts, which hits whatever is near.
class Vehicle : public platform::Component {
 public:
  void Damage(const ProjectileData& aProjectileData);

  float health = 100;
  float lifeTime = 0;  // of the wreck; 0 keeps it
  bool destroyed = false;
  platform::Handle<platform::Speaker> fireAudio;
  platform::Clip ExplosionClip, HitClip;
  platform::Event<> bumped;                                      // by the creature
  platform::Event<const std::vector<platform::Object*>&> burst;  // into these pieces

 private:
  void Kill(const ProjectileData& aProjectileData);

  platform::Handle<VehicleDamageEffect> vehicleDamageEffect;
  CoolDown cool_down_{1};
};

}  // namespace minigames::DestroySpace
