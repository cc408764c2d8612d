#pragma once

#include "art/landscape/land.h"
#include "platform/scene/template.h"

// The models, animators and components of everyone in the flying scene.
namespace scenes {

inline constexpr char kFlyingPlayerLook[] = "Ptera";

struct EnemyKind {
  const char* look;
  float height;
  float health;
};

// Makes "Avatar".
platform::Template FlyingPlayerTemplate(art::LandRef land);
platform::Template EnemyTemplate(const EnemyKind& kind, art::LandRef land);
platform::Template WandererTemplate(const char* look, float height, art::LandRef land);

}  // namespace scenes
