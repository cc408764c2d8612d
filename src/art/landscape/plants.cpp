/*
 * Turns a plant's name in the enum into a shared mesh, a material and a placed object. The recipe
 * table drives all three: PlantMesh runs the grow function once per plant, variant and detail and
 * keeps the result, PlantMaterial reads the surface values, and AddPlant joins the two on a new
 * child object.
 */
#include "art/landscape/plants.h"

#include <tuple>

#include "art/landscape/plant_parts.h"
#include "platform/render/mesh_view.h"
#include "platform/scene/memo.h"

namespace art {

using namespace platform;

namespace {

// The table is sized by the enum, so a missing row would still compile and leave a null `grow` at
// its end.
struct Recipe {
  const char* name;
  void (*grow)(Growth&);
  float sway = 0;
  bool leafy = false;  // has leaves with no thickness
  float gloss = 0;
};

// In the order of Plant.
constexpr std::array<Recipe, kPlantCount> kRecipes = {{
    {"Palm", GrowPalm, 0.035f, true},
    {"Conifer", GrowConifer, 0.012f},
    {"RoundTree", GrowRoundTree, 0.015f},
    {"TreeFern", GrowTreeFern, 0.03f, true},
    {"Cycad", GrowCycad, 0.03f, true},
    {"Cactus", GrowCactus},
    {"Bush", GrowBush, 0.02f},
    {"Fern", GrowFern, 0.07f, true},
    {"Flower", GrowFlower, 0.09f, true},
    {"Grass", GrowGrass, 0.12f, true},
    {"Reeds", GrowReeds, 0.07f, true},
    {"Mushroom", GrowMushroom, 0, false, 0.3f},
    {"Rock", GrowRock},
    {"Crystal", GrowCrystal, 0, false, 0.8f},
    {"Coral", GrowCoral, 0.015f},
    {"FanCoral", GrowFanCoral, 0.06f, true},
    {"TubeSponge", GrowTubeSponge, 0.02f},
    {"Kelp", GrowKelp, 0.1f, true},
    {"Starfish", GrowStarfish},
    {"Cloud", GrowCloud},
}};

const Recipe& RecipeOf(Plant plant) { return kRecipes[static_cast<size_t>(plant)]; }

}  // namespace

MeshRef PlantMesh(Plant plant, int variant, Detail detail) {
  static platform::Memo<std::tuple<Plant, int, Detail>, MeshRef> meshes;
  // The second remainder handles negatives: -1 gives -1, then 3. Wrapping before the lookup lets
  // variants 1 and 5 share one mesh.
  variant = (variant % kPlantVariants + kPlantVariants) % kPlantVariants;
  return meshes.Get({plant, variant, detail}, [&] {
    // Each plant has its own block of four seeds: kCycad is 4, so its variant 2 gets 18.
    Growth growth{variant, detail, Random(static_cast<unsigned>(plant) * kPlantVariants + variant)};
    RecipeOf(plant).grow(growth);
    return growth.mesh.Build();
  });
}

Material PlantMaterial(Plant plant) {
  const Recipe& recipe = RecipeOf(plant);
  Material material;
  material.sway = recipe.sway;
  // A leaf is a single sheet, so without this it would vanish when seen from behind.
  material.two_sided = material.lit_through = recipe.leafy;
  material.gloss = recipe.gloss;
  material.rim = recipe.leafy ? 0 : 0.5f;
  material.snow = recipe.leafy ? 0.6f : 0.9f;
  if (plant == Plant::kCrystal) material.emission = Rgb(0x2A2038);
  return material;
}

Object& AddPlant(Object& parent, Plant plant, Vec3 position, float height, int variant) {
  Object& object = parent.AddChild(RecipeOf(plant).name);
  object.SetLocalPosition(position);
  object.SetLocalScale(Vec3(height));
  // Turned by where it stands, so that neighbours differ; those with a front keep it toward -z.
  const bool has_front = plant == Plant::kCloud || plant == Plant::kFlower || plant == Plant::kFanCoral;
  if (!has_front) object.SetLocalRotation(Euler(0, 97 * position.x + 53 * position.z, 0));
  object.Add<MeshView>(PlantMesh(plant, variant), PlantMaterial(plant));
  return object;
}

}  // namespace art
