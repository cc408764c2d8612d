#pragma once

#include "minigames/arcade/city/destructible.h"

namespace minigames::DestroySpace {

// Shakes when hit. With its health gone it sinks into the ground, and pays. Its first child is its mesh, at
// the local origin and unscaled.
class DestructibleBuilding : public Destructible {
 public:
  enum class State { INACTIVE, ACTIVE, HIT_SHAKE, SHAKE, HIT_DESTROY, DESTROY, DEAD };

  void InitializeSpecific() override;
  void Damage(const ProjectileData& aProjectileData) override;
  void Kill() override;
  using Destructible::Kill;

  State state = State::INACTIVE;
  platform::Event<> shaken, collapsing;

 private:
  void OnFrame() override;
  void Shake();
  void BeginSinking();
  void Sink();
  platform::Vec3 ShakeDirection() const;
  platform::Vec3 PointOnRim() const;
  float Height() const { return bounds.Size().y; }

  platform::Handle<platform::Object> ChildTrans, destructionEmitter;
  platform::Vec3 sourcePosition;
  platform::Bounds bounds;
  float shakeIntensity = 0;
  CoolDown cool_down_{1};
};

}  // namespace minigames::DestroySpace
