#pragma once

#include <string>

#include "platform/core.h"

namespace minigames::DestroySpace {

// The layers of the town. Explosions reach the first four.
namespace layer {
inline constexpr int kHuman = 16, kProps = 17, kVehicles = 18, kBuildings = 19;
inline constexpr int kEnemies = 20, kDestructibles = 21;
}  // namespace layer

// The kind of component that takes a hit on a layer.
enum class Target { kNone, kHuman, kProps, kVehicle, kDestructible };
Target TargetOn(int object_layer);

enum class ContactKind { kNone, kStart, kStay };

inline constexpr char kPlayerSource[] = "Player";

// One hit.
struct ProjectileData {
  std::string sourceName = " ";
  platform::Vec3 startPosition;
  platform::Vec3 direction;
  float damage = 0;
  float strength = 1;        // of the push
  float lifePercentage = 1;  // what was left of an explosion when it hit
  ContactKind CollsionType = ContactKind::kNone;
  platform::Handle<platform::Object> sender;

  // Carried along for scenes to use; the rules do not read them.
  platform::Vec3 endPosition, position;
  float speed = 0, sourceStrength = 1, lifetime = 3, sourceLifeTime = 3;
  std::string sound = "None", trail = "None", explosion = "None", areaDamage = "None";
  platform::Handle<platform::Object> target;
};

// Spaces out the hits of something that keeps touching. Any other hit counts at once.
class CoolDown {
 public:
  explicit CoolDown(float seconds) : seconds_(seconds) {}

  // Whether the hit counts. One that does starts the wait again.
  bool Accept(const ProjectileData& hit);

 private:
  float seconds_;
  float damageTime = 0;
};

}  // namespace minigames::DestroySpace
