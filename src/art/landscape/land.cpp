/*
 * Turns a recipe into plain data, then into objects that draw it. GrowLand must work in order:
 * heights first, because cover reads slopes from them, then soils, because the plants' chances ask
 * for them, then plants, and last the shade that trees cast on the colours. One random stream
 * serves all the plants, so the same recipe gives the same land. ShowLand only reads the result,
 * and gathers equal plants into shared scatters.
 */
#include "art/landscape/land.h"

#include <map>

#include "art/landscape/ground_view.h"
#include "art/landscape/water.h"
#include "platform/math/random.h"
#include "platform/render/scatter.h"

namespace art {

using namespace platform;

namespace {

// Plants at least this tall count as trees: they darken the ground and show from afar.
constexpr float kTreeHeight = 7;

// Steepness is the sine of the slope, found from the normal's upright part, its cosine: 30 degrees
// gives 0.5 and a wall 1. The max keeps a rounding error on level ground from giving the root of a
// negative number.
Site SiteAt(const Terrain& terrain, Vec2 at) {
  const Vec3 point(at.x, 0, at.y);
  const float level = terrain.Normal(terrain.Fraction(point)).y;
  return {at, terrain.GroundY(point), std::sqrt(std::max(1 - level * level, 0.0f))};
}

// Colours and soils belong to height samples, but grass and weights to cells, of which there is
// one fewer each way. A cell takes the soil of the sample at its low corner.
GroundMap<Soil> CoverGround(const LandRecipe& recipe, Terrain& terrain, GroundMap<Color>& colors) {
  GroundMap<Soil> soils(recipe.cells + 1);
  terrain.grass.emplace_back(recipe.cells);
  terrain.weights.assign(kSoilCount, GroundMap<float>(recipe.cells));
  for (int z = 0; z <= recipe.cells; ++z) {
    for (int x = 0; x <= recipe.cells; ++x) {
      const Cover cover = recipe.cover(SiteAt(terrain, Vec2(x, z) * terrain.CellSize()));
      colors.At(x, z) = cover.color;
      soils.At(x, z) = cover.soil;
      // The last row and column of samples have no cell of their own.
      if (!terrain.grass[0].Contains(x, z)) continue;
      terrain.grass[0].At(x, z) = cover.soil == Soil::kGrass;
      terrain.weights[static_cast<size_t>(cover.soil)].At(x, z) = 1;
    }
  }
  return soils;
}

// One try in each square of a grid, so that plants neither line up nor pile up.
void Strew(const Flora& flora, const GroundMap<Soil>& soils, Random& random, Land& land) {
  const Terrain& terrain = *land.terrain;
  // Rounded down: a spacing of 36 on 2048 gives 56 squares, which leaves a bare strip of 32 at the
  // far sides.
  const int squares = static_cast<int>(terrain.size.x / flora.spacing);
  for (int i = 0; i < squares * squares; ++i) {
    // The margins keep plants in neighbouring squares at least a fifth of the spacing apart.
    // Braces fix the order of the two draws, which the result depends on.
    const Vec2 jitter{random.Range(0.1f, 0.9f), random.Range(0.1f, 0.9f)};
    const Site site = SiteAt(terrain, (Vec2(i % squares, i / squares) + jitter) * flora.spacing);
    // Adding a half before the cut rounds to the nearest sample.
    const glm::ivec2 cell(site.at / terrain.CellSize() + 0.5f);
    // Further numbers are drawn only for a plant that grows, so a change to one chance also
    // changes the plants that come after it, in later floras too.
    if (!random.Chance(flora.chance(site, soils.Nearest(cell.x, cell.y)))) continue;
    const float height = random.Range(flora.least_height, flora.most_height);
    // Sinks the foot into a slope so that its downhill side does not hang in the air: a plant 20
    // high at steepness 0.5 goes down by 1.5.
    const float sunk = site.steepness * height * 0.15f;
    land.plantings.push_back({flora.plant, random.Pick(flora.variants),
                              Vec3(site.at.x, site.height - sunk, site.at.y), random.Range(0.0f, 360.0f),
                              height});
  }
}

// Paints a soft shadow under a tree, which costs nothing to draw.
void ShadeGround(const Planting& tree, Land& land) {
  constexpr float kCrown = 0.5f;
  const Color shade = Rgb(0xADB8C7);
  const float cell = land.terrain->CellSize().x;
  const Vec2 centre = Vec2(tree.position.x, tree.position.z) / cell;
  // In cells: a tree 20 high on cells of 4 reaches 2.5. The least radius makes sure that a small
  // tree between samples still darkens some.
  const float radius = std::max(tree.height * kCrown / cell, 1.3f);
  for (int z = static_cast<int>(centre.y - radius); z <= centre.y + radius; ++z) {
    for (int x = static_cast<int>(centre.x - radius); x <= centre.x + radius; ++x) {
      if (!land.colors.Contains(x, z)) continue;
      Color& color = land.colors.At(x, z);
      // Full shade up to a quarter of the radius, then fading to none at the rim. Shades multiply,
      // so the ground is darker where crowns overlap.
      color = Lerp(color, color * shade, SmoothStep(1, 0.25f, glm::distance(Vec2(x, z), centre) / radius));
    }
  }
}

// Distances count in heights of the plant.
Scatter& AddScatter(Object& plants, const Planting& kind) {
  const bool is_tree = kind.height >= kTreeHeight;
  // Trees start with a finer mesh than other plants and so get one more step. A tree 20 high
  // changes mesh at 44 and 160 units and is drawn up to 540.
  Scatter& scatter =
      plants.Add<Scatter>(PlantMesh(kind.plant, kind.variant, is_tree ? Detail::kClose : Detail::kNear),
                          PlantMaterial(kind.plant), is_tree ? 128 : 64);
  if (is_tree) scatter.details.push_back({2.2f, PlantMesh(kind.plant, kind.variant, Detail::kNear)});
  scatter.details.push_back({is_tree ? 8.0f : 22.0f, PlantMesh(kind.plant, kind.variant, Detail::kFar)});
  scatter.draw_distance = is_tree ? 27 : 55;
  scatter.casts_shadow = false;
  return scatter;
}

}  // namespace

Vec3 Land::GroundAt(Vec2 at) const { return {at.x, terrain->GroundY({at.x, 0, at.y}), at.y}; }

LandRef GrowLand(const LandRecipe& recipe) {
  const int samples = recipe.cells + 1;
  // Kept as a pointer that can still be written to, while the Land below holds the same terrain as
  // const. CoverGround completes it through this one.
  auto terrain = std::make_shared<Terrain>(Vec3(0), Vec2(recipe.size), samples);
  for (int z = 0; z < samples; ++z) {
    for (int x = 0; x < samples; ++x)
      terrain->heights.At(x, z) = recipe.height(Vec2(x, z) * terrain->CellSize());
  }
  Land land{terrain, GroundMap<Color>(samples), recipe.water_level, {}};
  const GroundMap<Soil> soils = CoverGround(recipe, *terrain, land.colors);
  Random random(recipe.seed);
  for (const Flora& flora : recipe.flora) Strew(flora, soils, random, land);
  for (const Planting& planting : land.plantings) {
    if (planting.height >= kTreeHeight) ShadeGround(planting, land);
  }
  return std::make_shared<const Land>(std::move(land));
}

void ShowLand(Object& parent, const LandRef& land) {
  parent.AddChild("Ground").Add<GroundView>(land);
  // Tests whether a level is given, so a water level of 0 still counts.
  if (land->water_level) AddWater(parent, *land->terrain, *land->water_level);

  Object& plants = parent.AddChild("Plants");
  // Height is part of the key because AddScatter treats trees differently: the same plant and
  // variant may grow both below and above kTreeHeight.
  std::map<std::tuple<Plant, int, bool>, Scatter*> scatters;
  for (const Planting& planting : land->plantings) {
    // A reference to the map's slot, null for a new key, so that the next line can fill it in.
    Scatter*& scatter = scatters[{planting.plant, planting.variant, planting.height >= kTreeHeight}];
    if (!scatter) scatter = &AddScatter(plants, planting);
    scatter->Add(planting.position, planting.yaw, planting.height);
  }
}

}  // namespace art
