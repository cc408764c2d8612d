#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "art/landscape/plants.h"
#include "platform/physics/terrain.h"

namespace art {

// What the ground is made of, in the order of Terrain::weights.
enum class Soil { kGrass, kSand, kRock };
inline constexpr int kSoilCount = 3;

// A place on the land, as a recipe sees it.
struct Site {
  platform::Vec2 at;  // world x and z
  float height;
  float steepness;  // 0 level, 1 a wall
};

struct Cover {
  platform::Color color;
  Soil soil = Soil::kGrass;  // grass can be grazed
};

// One kind of plant, strewn at random over the land.
struct Flora {
  Plant plant;
  std::vector<int> variants;
  float spacing;  // between neighbours, where it thrives
  float least_height, most_height;
  std::function<float(const Site&, Soil)> chance;  // 0 to 1
};

// A square of land from the world's origin along +x and +z.
struct LandRecipe {
  float size = 2048;
  int cells = 512;  // along each side; a multiple of 32
  uint32_t seed = 1;
  std::optional<float> water_level;
  std::function<float(platform::Vec2)> height;
  std::function<Cover(const Site&)> cover;
  std::vector<Flora> flora;
};

struct Planting {
  Plant plant;
  int variant;
  platform::Vec3 position;
  float yaw;
  float height;
};

// A grown recipe: plain data, so it may be made on any thread.
struct Land {
  std::shared_ptr<const platform::Terrain> terrain;
  platform::GroundMap<platform::Color> colors;  // one for each height sample
  std::optional<float> water_level;
  std::vector<Planting> plantings;

  // The point of the ground at a world x and z.
  platform::Vec3 GroundAt(platform::Vec2 at) const;
};
using LandRef = std::shared_ptr<const Land>;

LandRef GrowLand(const LandRecipe& recipe);

// Adds the children "Ground", "Water" and "Plants" that draw it. Colliders are the caller's to add.
void ShowLand(platform::Object& parent, const LandRef& land);

}  // namespace art
