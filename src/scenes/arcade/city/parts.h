#pragma once

#include "art/creature/look.h"
#include "platform/core.h"
#include "platform/render/mesh.h"

namespace scenes::city {

// The ground has a layer of its own, since the creature glides over it without touching.
inline constexpr int kGroundLayer = 8;
inline constexpr int kCreatureLayer = 9;

inline constexpr platform::Color kToyPaints[] = {
    platform::Rgb(0xFF7A6B), platform::Rgb(0xFFD24D), platform::Rgb(0x5CC4FA), platform::Rgb(0xB995F7),
    platform::Rgb(0xFF9EC6), platform::Rgb(0x4FD9C0), platform::Rgb(0xFFA94D)};
inline constexpr int kToyPaintCount = std::size(kToyPaints);

// The child's own pet.
const art::Look& HeroLook();

enum class Architecture { kCottage, kShop, kFlats, kClockTower };
// At most 7 across, standing on the origin.
platform::MeshRef BuildingMesh(Architecture style, int paint);

// Everything that can be knocked over, each in all its variants.
struct ToyBox {
  std::vector<platform::Template> buildings, cars, people, trees, clutter;
  platform::Template lamp, hydrant;
};
ToyBox MakeToys();

// Streets, and the country round them.
void AddTownGround();
// Stands the toys on those streets, leaving the middle free.
void FurnishTown(const ToyBox& toys);

// Puts the effects and materials that the game asks for by name where it looks for them.
void OfferEffects();

}  // namespace scenes::city
