#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/object.h"

namespace art {

// Everything that grows or lies about in a landscape.
enum class Plant {
  kPalm,
  kConifer,
  kRoundTree,  // green, with apples, in blossom, golden
  kTreeFern,
  kCycad,
  kCactus,
  kBush,
  kFern,
  kFlower,
  kGrass,
  kReeds,
  kMushroom,
  kRock,  // mossy, grey, sandstone, dark
  kCrystal,
  kCoral,
  kFanCoral,
  kTubeSponge,
  kKelp,
  kStarfish,
  kCloud,
};
inline constexpr int kPlantCount = static_cast<int>(Plant::kCloud) + 1;

// Each plant comes in this many shapes and colours. Any number will do as a variant: it wraps round.
inline constexpr int kPlantVariants = 4;

// For a tree: about 2,000 triangles beside the camera, 500 in a landscape and 100 in the distance.
enum class Detail { kClose, kNear, kFar };

// A plant that stands on the origin and is about one unit tall (a starfish or cloud: one unit across).
// Made on first use and then shared.
platform::MeshRef PlantMesh(Plant plant, int variant = 0, Detail detail = Detail::kClose);
platform::Material PlantMaterial(Plant plant);

// Adds one close-up plant at a local position. For hundreds, see Scatter.
platform::Object& AddPlant(platform::Object& parent, Plant plant, platform::Vec3 position, float height,
                           int variant = 0);

}  // namespace art
