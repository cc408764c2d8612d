#include "art/landscape/plants.h"
#include "art/landscape/volcano.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "scenes/arcade/city/parts.h"

namespace scenes::city {

using namespace platform;

using namespace art;

namespace {

// The town is a square of blocks about a plaza, with a street on every side of each block.
constexpr int kRings = 2;
constexpr float kPitch = 31;
constexpr float kBlock = 21;
constexpr float kLot = 4.3f;       // from the middle of a block to that of each of its four lots
constexpr float kKerbside = 9.5f;  // from the middle of a block to where its street furniture stands
constexpr float kEdge = (kRings + 1) * kPitch - kBlock / 2;

void ForEachBlock(const std::function<void(Vec3 middle)>& visit) {
  for (int x = -kRings; x <= kRings; ++x) {
    for (int z = -kRings; z <= kRings; ++z) visit(kPitch * Vec3(x, 0, z));
  }
}

void AddPlaza(MeshBuilder& mesh) {
  mesh.Add(shapes::Extrusion(shapes::StarOutline(5, 4.6f, 2.3f), 0.02f), Rgb(0xFFD24D),
           {.position = -0.01f * kUp, .euler = {90, 0, 0}})
      .Add(shapes::Disc(5.6f), Rgb(0xFF9EC6), {.position = -0.02f * kUp})
      .Add(shapes::Disc(7.2f), Rgb(0xFFFBEE), {.position = -0.04f * kUp});
}

// The paint on the near half of the street along one side of a block.
void AddMarkings(MeshBuilder& mesh, Vec3 middle, float yaw) {
  const auto stripe = [&](Vec2 size, float x, float z) {
    mesh.Add(shapes::Plane(size), Rgb(0xFFFBEE),
             {.position = middle + Euler(0, yaw, 0) * Vec3(x, -0.1f, z), .euler = {0, yaw, 0}});
  };
  for (const float x : {-4.0f, 0.0f, 4.0f}) stripe({2.2f, 0.4f}, x, kPitch / 2);
  for (const float z : {11.8f, 13.3f, 14.8f}) {
    for (const float x : {-8.6f, 8.6f}) stripe({2.6f, 0.75f}, x, z);
  }
}

// The uppermost layers come first, so that what they hide costs nothing to draw.
MeshRef StreetsMesh() {
  MeshBuilder mesh;
  AddPlaza(mesh);
  ForEachBlock([&mesh](Vec3 middle) {
    if (!IsZero(middle)) mesh.Add(shapes::Plane(Vec2(17)), Rgb(0x92DE5C), {.position = middle - 0.02f * kUp});
    mesh.Add(shapes::RoundedBox({kBlock, 4, kBlock}, 1.9f, 1), Rgb(0xFFE9BC),
             {.position = middle - 0.16f * kUp, .scale = {1, 0.05f, 1}});
    for (int yaw = 0; yaw < 360; yaw += 90) AddMarkings(mesh, middle, yaw);
  });
  return mesh.Add(shapes::Plane(Vec2(2 * kEdge), 8), Rgb(0x8792B0), {.position = -0.16f * kUp})
      .Add(shapes::Plane(Vec2(900), 8), Rgb(0x86D653), {.position = -0.3f * kUp})
      .Build();
}

Scatter& AddScatter(Object& parent, Plant plant, int variant, float draw_distance) {
  Scatter& scatter = parent.Add<Scatter>(PlantMesh(plant, variant, Detail::kFar), PlantMaterial(plant));
  scatter.draw_distance = draw_distance;
  return scatter;
}

// A hedge marks where the town ends; beyond it are woods, hills and a volcano.
void AddCountry(Object& country) {
  Random random;
  Scatter& hedge = AddScatter(country, Plant::kBush, 0, 40);
  hedge.details = {{0, PlantMesh(Plant::kBush, 0, Detail::kNear)},
                   {12, PlantMesh(Plant::kBush, 0, Detail::kFar)}};
  Scatter* woods[] = {&AddScatter(country, Plant::kRoundTree, 0, 30),
                      &AddScatter(country, Plant::kConifer, 0, 30),
                      &AddScatter(country, Plant::kRoundTree, 2, 30)};
  // Against the green, the corners of a coarse pink crown would show.
  woods[2]->details = {{0, PlantMesh(Plant::kRoundTree, 2, Detail::kNear)}};
  Scatter& clouds = AddScatter(country, Plant::kCloud, 1, 30);
  MeshBuilder hills;
  for (int yaw = 0; yaw < 360; yaw += 90) {
    const Quat side = Euler(0, yaw, 0);
    for (float x = -kEdge; x < kEdge; x += 4) hedge.Add(side * Vec3(x, -0.3f, kEdge + 1.5f), 37 * x, 3);
    for (float x = -kEdge - 20; x < kEdge + 20; x += 8)
      random.Pick(woods)->Add(side * Vec3(x, -0.3f, kEdge + random.Range(9.0f, 40.0f)), 37 * x,
                              random.Range(8.0f, 13.0f));
  }
  for (int yaw = 0; yaw < 360; yaw += 20) {
    const Vec3 out = Euler(0, yaw, 0) * kForward;
    const float height = random.Range(18.0f, 34.0f);
    hills.Add(shapes::Ellipsoid({55, height, 55}, 16),
              HeightGradient(Rgb(0x4FBF72), 0, Rgb(0x8ADB70), height), {.position = 230.0f * out});
    clouds.Add(260.0f * out + random.Range(45.0f, 75.0f) * kUp, yaw, random.Range(35.0f, 55.0f));
  }
  AddMesh(country, "Hills", hills.Build(), {.rim = 0});
  AddVolcano(country, {30, 0, 200}, 48);
}

void Stand(const Template& toy, Vec3 position, float yaw) { Instantiate(toy, position, Euler(0, yaw, 0)); }

void FurnishLot(const ToyBox& toys, Vec3 middle, Random& random) {
  if (random.Chance(0.72f)) return Stand(random.Pick(toys.buildings), middle, 90 * random.Range(0, 4));
  Stand(random.Pick(toys.trees), middle + Vec3(1.6f, 0, 1.6f), random.Range(0, 360));
  Stand(random.Pick(toys.people), middle - Vec3(1.6f, 0, 1.6f), random.Range(120, 240));
}

// The pavement and the near lane on the side of a block that lies `yaw` round from +z.
void FurnishSide(const ToyBox& toys, Vec3 middle, float yaw, Random& random) {
  const auto at = [&](float along, float out) { return middle + Euler(0, yaw, 0) * Vec3(along, 0, out); };
  const bool on_plaza = IsZero(middle);
  if (on_plaza || random.Chance(0.45f)) Stand(toys.lamp, at(kKerbside, kKerbside), 0);
  if (on_plaza || random.Chance(0.3f))
    Stand(random.Pick(toys.people), at(-3.5f, kKerbside), on_plaza ? yaw + 180 : yaw);
  if (on_plaza || random.Chance(0.3f)) Stand(random.Pick(toys.clutter), at(1.5f, kKerbside), yaw);
  if (random.Chance(on_plaza ? 0.5f : 0.12f)) Stand(toys.hydrant, at(-6.5f, kKerbside), yaw);
  if (on_plaza || random.Chance(0.3f))
    Stand(random.Pick(toys.cars), at(random.Range(-4.0f, 4.0f), 13), yaw + 90);
}

}  // namespace

void AddTownGround() {
  Environment& air = SceneEnvironment();
  air.to_sun = {-0.5f, 0.8f, -0.55f};
  air.fog_start = 70;
  air.fog_end = 460;

  Object& ground = NewObject("Ground").SetLayer(kGroundLayer);
  ground.Add<MeshView>(StreetsMesh(), Material{.rim = 0, .order = 1});
  ground.Add<BoxCollider>(Vec3(400, 10, 400), -5.0f * kUp);
  Object& country = NewObject("Country");
  AddCountry(country);
  for (int yaw = 0; yaw < 360; yaw += 90) {
    Object& fence = country.AddChild("Fence").SetRotation(Euler(0, yaw, 0));
    fence.Add<BoxCollider>(Vec3(2 * kEdge + 20, 40, 10), Vec3(0, 15, kEdge + 4)).surface =
        Surface::Slippery();
  }
}

void FurnishTown(const ToyBox& toys) {
  Random random(12);  // the same town every time
  ForEachBlock([&](Vec3 middle) {
    for (int yaw = 0; yaw < 360; yaw += 90) {
      if (!IsZero(middle)) FurnishLot(toys, middle + Euler(0, yaw, 0) * Vec3(kLot, 0, kLot), random);
      FurnishSide(toys, middle, yaw, random);
    }
  });
}

}  // namespace scenes::city
