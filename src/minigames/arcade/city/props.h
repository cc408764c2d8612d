#pragma once

#include "minigames/arcade/city/debris.h"
#include "minigames/arcade/city/projectile_data.h"
#include "platform/audio/clip.h"
#include "platform/physics/contact.h"

namespace minigames::DestroySpace {

// Street furniture. It sounds when hit, and may fly to pieces, which pays.
class Props : public platform::Component {
 public:
  virtual void Damage(const ProjectileData& aProjectileData);
  void DetachChild();

  platform::Clip CollisionSound;
  bool IsDetachChild = false;  // it breaks at the next hit
  float DefaultStrength = 5;
  float DefaultDrag = kDebrisDrag;
  std::string Type = "Props";
  int Score = 5;
  platform::Event<> broke;

 protected:
  // Sounds the hit, unless it comes too soon after the last.
  bool Accept(const ProjectileData& hit);

 private:
  CoolDown cool_down_{0.5f};
};

// Never breaks, pays for every hit, and leaves a jet of water behind when it is pushed away.
class FireHydrant : public Props, public platform::ContactListener {
 public:
  void Damage(const ProjectileData& aProjectileData) override;

 private:
  void OnStart() override { StartPos = object().Position(); }
  void OnContactBegin(const platform::Contact&) override { SpoutIfMoved(); }
  void OnContactEnd(const platform::Contact&) override { SpoutIfMoved(); }
  void SpoutIfMoved();

  bool IsSpawn = false;
  platform::Vec3 StartPos;
};

}  // namespace minigames::DestroySpace
