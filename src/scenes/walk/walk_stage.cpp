/*
 * Builds what a walk scene stands on, in one call to BuildWalkStage: the visible land, its
 * colliders, the sky, the health bars' canvas, the sounds and the camera. The colliders come from
 * the region's land data and from the bounds, which also place the walls. The WalkStage returned
 * only refers to the scenery and the camera, so it must not outlive them.
 */
#include "scenes/walk/walk_stage.h"

#include "art/creature/model.h"
#include "art/landscape/skyscape.h"
#include "platform/physics/physics.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/scatter.h"
#include "platform/ui/world_canvas.h"
#include "scenes/walk/walk_effects.h"
#include "scenes/walk/walk_sounds.h"
#include "world/health_bar.h"
#include "world/manager.h"

namespace scenes {

using namespace platform;
using art::Plant;

namespace {

constexpr float kViewDistance = 1000;

// What a plant stops a creature with, in heights of the plant.
struct Trunk {
  Plant plant;
  float radius;
  int layer;
};
constexpr Trunk kTrunks[] = {
    {Plant::kPalm, 0.05f, world::kTreeLayer},      {Plant::kConifer, 0.06f, world::kTreeLayer},
    {Plant::kRoundTree, 0.07f, world::kTreeLayer}, {Plant::kTreeFern, 0.07f, world::kTreeLayer},
    {Plant::kCactus, 0.13f, world::kDefaultLayer}, {Plant::kCrystal, 0.25f, world::kDefaultLayer},
    {Plant::kRock, 0.65f, world::kDefaultLayer}};

void AddTrunks(Object& parent, const art::Land& land, const Rect& bounds) {
  constexpr float kSteppedOver = 7;
  for (const art::Planting& planting : land.plantings) {
    // Plants below 7 are stepped over, and those beyond the walls can't be reached, so neither
    // gets a collider.
    if (planting.height < kSteppedOver || !bounds.Contains({planting.position.x, planting.position.z}))
      continue;
    const Trunk* trunk = std::ranges::find(kTrunks, planting.plant, &Trunk::plant);
    if (trunk == std::end(kTrunks)) continue;
    // A palm 20 high gets a radius of 1; the capsule's upper end lies at 19, so its round top
    // reaches 20.
    const float radius = trunk->radius * planting.height;
    Object& obstacle = parent.AddChild("Trunk").SetLayer(trunk->layer).SetLocalPosition(planting.position);
    // Slippery, so that a child who walks into it slides round.
    obstacle.Add<CapsuleCollider>(Vec3(), kUp * (planting.height - radius), radius).surface =
        Surface::Slippery();
  }
}

void AddWalls(Object& parent, const Rect& bounds) {
  constexpr float kThickness = 60;
  constexpr float kHeight = 2000;
  for (const Vec2& side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    // The inner face lies on the bound: for 80 to 1968 the centre is 1024 and the wall's middle
    // 1024 + (1888 + 60) / 2 = 1998, so it spans 1968 to 2028.
    const Vec2 middle = bounds.Center() + side * (bounds.Size() + kThickness) / 2.0f;
    // The mix gives 60 across the wall and 1888 + 120 = 2008 along it, so neighbours overlap at
    // the corners and leave no gap.
    const Vec2 size = glm::mix(bounds.Size() + 2 * kThickness, Vec2(kThickness), glm::abs(side));
    parent.AddChild("Wall")
        .SetLocalPosition({middle.x, 0, middle.y})
        .Add<BoxCollider>(Vec3(size.x, kHeight, size.y));
  }
}

void AddSolids(const art::Land& land, const Rect& bounds) {
  constexpr float kWaterSkin = 0.1f;
  Object& solids = NewObject("Solids");
  solids.AddChild("Terrain").SetLayer(world::kWalkLayer).Add<TerrainCollider>(land.terrain);
  const Vec2 size = land.terrain->size;
  Object& water = solids.AddChild("WaterSurface").SetLayer(world::kWaterLayer);
  // Lowered by half its thickness, so that its top is exactly the water level. As a trigger it
  // holds nothing up.
  water.SetLocalPosition({size.x / 2, *land.water_level - kWaterSkin / 2, size.y / 2});
  water.Add<BoxCollider>(Vec3(size.x, kWaterSkin, size.y)).trigger = true;
  AddTrunks(solids, land, bounds);
  AddWalls(solids, bounds);
}

Camera& AddCamera(const art::Land& land) {
  Object& eye = NewObject("Main Camera").SetTag(world::kMainCameraTag);
  Camera& camera = eye.Add<Camera>();
  camera.near_plane = 1;
  camera.far_plane = 1.25f * kViewDistance;
  camera.shadows = false;  // herds have soft patches, and trees have theirs painted on
  auto& manager = eye.Add<world::Manager>();
  manager.tres = static_cast<float>(land.terrain->grass[0].Side());
  manager.blood = BlowEffect();
  return camera;
}

}  // namespace

WalkStage BuildWalkStage(art::Region region, const std::string& music) {
  const art::RegionMap map = art::MapOf(region);
  const Rect bounds = region == art::Region::kIsland ? Rect{Vec2(80), Vec2(720)} : Rect{Vec2(80), Vec2(1968)};
  Object& land = NewObject("Land");
  art::ShowRegion(land, region);
  AddSolids(*map.land, bounds);
  Sky& sky = art::AddSky(kViewDistance, 1.6f);
  // In other regions the sky is given no water level here.
  if (region == art::Region::kSea) sky.water_level = map.land->water_level;
  AddWorldCanvas(NewObject("Overhead"), "HealthBars", {}).object().Add<world::BloodProgressControl>();
  AddSoundPlayer();
  AddAmbientSound(music);
  return {region, map, land, AddCamera(*map.land), bounds};
}

void KeepViewClear(const WalkStage& stage, float camera_distance) {
  // What is beside the avatar, or ahead of it, stays.
  constexpr float kShare = 0.5f;
  // At a camera distance of 40, the plants get a clear view of 20.
  for (Scatter* plants : stage.scenery.AllInChildren<Scatter>())
    plants->clear_view = kShare * camera_distance;
}

// The result is dropped; the call is made for the model it prepares. Only the herd quality is
// warmed.
void WarmLook(std::string_view look) { art::ModelOf(art::FindLook(look, art::Quality::kHerd)); }

void DrapeShadows(Object& object, const art::LandRef& land) {
  for (BlobShadow* shadow : object.AllInChildren<BlobShadow>()) {
    // The callback keeps its own copy of the land handle, so it does not lean on the caller's.
    shadow->ground_height = [land](Vec3 point) { return land->terrain->GroundY(point); };
    shadow->fade_height = 60;
  }
}

}  // namespace scenes
