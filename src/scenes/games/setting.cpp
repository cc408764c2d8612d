/*
 * Describes four countries as plain data and builds the scenery for whichever one it is given.
 * AddCountry sets the sky, light and fog of the scene, then adds ground, clouds and perhaps a
 * volcano under the parent. PlantAt is a separate step: the caller picks one of the setting's
 * lists of growths and supplies the spots.
 */
#include "scenes/games/setting.h"

#include "art/landscape/volcano.h"
#include "platform/animation/tween.h"
#include "platform/core.h"
#include "platform/render/render.h"
#include "scenes/games/dressing.h"

namespace scenes::games {

using namespace art;
using namespace platform;
using enum Plant;

namespace {

constexpr float kShoreDistance = 22;
constexpr float kHorizonDistance = 400;

void AddGround(Object& parent, const Setting& setting) {
  // The ground runs from z = -20 to `far`. With a sea that is a plane 42 deep centred on z = 1,
  // which ends at the shore at 22.
  const float far = setting.sea ? kShoreDistance : kHorizonDistance;
  MeshBuilder ground;
  ground.Add(shapes::Plane({2 * kHorizonDistance, far + 20}, 8), setting.ground,
             {.position = {0, -0.04f, far / 2 - 10}});
  Random random;
  for (int i = 0; i < 70; ++i) {
    // Each patch lies a little higher than the last, from -0.03 to about -0.009, so overlapping
    // patches do not flicker. They all stay above the ground at -0.04 and below the plants' feet
    // at 0.
    const Vec3 at{random.Range(-14.0f, 14.0f), -0.03f + 0.0003f * i, random.Range(-8.0f, 12.0f)};
    ground.Add(shapes::Disc(random.Range(0.25f, 0.8f), 18), setting.patches,
               {.position = at, .scale = {1.4f, 1, 1}});
  }
  for (int i = -5; i <= 5; ++i) {
    // The remainder of a negative number is never 1 in C++, so with a sea just i = 1 and i = 4
    // remain: two islands at x = 21 and x = 102.
    if (setting.sea && i % 3 != 1) continue;
    const Vec3 radii{random.Range(18.0f, 28.0f), random.Range(8.0f, 14.0f), 12};
    ground.Add(shapes::Ellipsoid(radii, 20),
               HeightGradient(setting.hills.Shaded(0.85f), 0, setting.hills, radii.y),
               {.position = {i * 27.0f - 6, -1, random.Range(85.0f, 115.0f)}});
  }
  AddMesh(parent, "Ground", ground.Build(), {.rim = 0});
  if (!setting.sea) return;
  // The water is 400 deep and centred on z = 222, so it begins at 22, where the ground ends. It
  // lies 0.02 lower than the ground.
  AddMesh(parent, "Sea", Mesh::Make(shapes::Plane(Vec2(2 * kHorizonDistance, kHorizonDistance), 8)),
          {.color = Rgb(0x1FB8E8), .shading = Shading::kWater, .fog = false})
      .object()
      .SetLocalPosition({0, -0.06f, kShoreDistance + kHorizonDistance / 2});
}

void AddClouds(Object& parent) {
  constexpr Vec3 kClouds[] = {{-17, 30, 80}, {19, 37, 90}, {-3, 52, 85},
                              {-52, 36, 85}, {55, 27, 80}, {22, 62, 80}};
  int variant = 0;
  for (const Vec3& at : kClouds) {
    // The variant goes up before it is used, so the clouds take variants 1 to 6.
    Object& cloud =
        AddMesh(parent, "Cloud", PlantMesh(kCloud, ++variant, Detail::kNear), PlantMaterial(kCloud)).object();
    cloud.SetLocalPosition(at).SetLocalScale(20);
    // A cloud drifts 9 units and back. One way takes 19 seconds for the first and 34 for the last,
    // so they do not move in step.
    TweenLocalPosition(cloud, at + 9.0f * kRight, 16 + 3 * variant)
        .Easing(Ease::kInOutSine)
        .Loops(Tween::kForever, Tween::Loop::kBackAndForth);
  }
}

}  // namespace

const Setting& Jungle() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. Each growth is a plant, its variant and its height.
  static const Setting setting{
      .zenith = Rgb(0x36A9F5),
      .horizon = Rgb(0xCFF5EA),
      .ground = Rgb(0x7FD552),
      .patches = Rgb(0x92E05E),
      .hills = Rgb(0x4FBF72),
      .trees = {{kPalm, 0, 10}, {kTreeFern, 1, 8}, {kPalm, 2, 11}},
      .shrubs = {{kFern, 0, 1}, {kCycad, 0, 1.4f}, {kFern, 3, 0.9f}, {kBush, 1, 1}},
      .trinkets = {{kFlower, 0, 0.55f}, {kGrass, 0, 0.4f}, {kMushroom, 0, 0.4f}, {kFlower, 2, 0.5f}},
      .volcano = true};
  return setting;
}

const Setting& Orchard() {
  static const Setting setting{.zenith = Rgb(0x4AA8FA),
                               .horizon = Rgb(0xE2F3FF),
                               .ground = Rgb(0xA2E05C),
                               .patches = Rgb(0xB5EA6E),
                               .hills = Rgb(0x86D36A),
                               .trees = {{kRoundTree, 2, 9.5f}, {kRoundTree, 1, 9}, {kRoundTree, 3, 8.5f}},
                               .shrubs = {{kBush, 0, 1}, {kMushroom, 0, 0.9f}, {kBush, 2, 0.9f}},
                               .trinkets = {{kFlower, 0, 0.55f},
                                            {kFlower, 1, 0.5f},
                                            {kGrass, 1, 0.4f},
                                            {kFlower, 3, 0.6f},
                                            {kFlower, 2, 0.5f}}};
  return setting;
}

const Setting& Desert() {
  static const Setting setting{
      .zenith = Rgb(0xA57CF0),
      .horizon = Rgb(0xFFD9A8),
      .ground = Rgb(0xFBC77F),
      .patches = Rgb(0xFFD793),
      .hills = Rgb(0xF0946A),
      .trees = {{kCactus, 0, 6}, {kPalm, 1, 10}, {kCactus, 2, 7}},
      .shrubs = {{kCactus, 1, 1.4f}, {kCrystal, 1, 1.1f}, {kRock, 2, 0.7f}, {kCrystal, 0, 1}},
      .trinkets = {{kRock, 2, 0.2f}, {kGrass, 2, 0.4f}, {kCrystal, 2, 0.35f}, {kFlower, 1, 0.45f}},
      .volcano = true};
  return setting;
}

const Setting& Beach() {
  static const Setting setting{
      .zenith = Rgb(0x2BA5F7),
      .horizon = Rgb(0xD5F3FF),
      .ground = Rgb(0xFFE6A8),
      .patches = Rgb(0xFFEFC0),
      .hills = Rgb(0x62CB78),
      .trees = {{kPalm, 0, 10}, {kPalm, 3, 11}, {kPalm, 1, 9}},
      .shrubs = {{kCoral, 0, 1.1f}, {kRock, 1, 0.7f}, {kTubeSponge, 1, 1}, {kFanCoral, 2, 1.1f}},
      .trinkets = {{kStarfish, 0, 0.55f},
                   {kRock, 1, 0.18f},
                   {kStarfish, 1, 0.45f},
                   {kGrass, 1, 0.4f},
                   {kStarfish, 2, 0.5f}},
      .sea = true};
  return setting;
}

void AddCountry(Object& parent, const Setting& setting) {
  // The environment belongs to the scene, not to `parent`, so a second country would replace the
  // sky and fog of the first.
  Environment& air = SceneEnvironment();
  air.zenith = setting.zenith;
  air.horizon = setting.horizon;
  air.to_sun = {-0.4f, 0.7f, -0.65f};
  air.shadow_distance = 0;
  air.fog_start = 35;
  // The fog ends at 330, short of the ground's far edge at 400. Hills stand between 85 and 115,
  // where it has begun but is far from full.
  air.fog_end = 330;
  AddGround(parent, setting);
  AddClouds(parent);
  if (setting.volcano) AddVolcano(parent, {13, 0, 78}, 25);
}

void PlantAt(Object& parent, const std::vector<Setting::Growth>& kinds, const std::vector<Vec3>& spots,
             Detail detail) {
  for (size_t i = 0; i < spots.size(); ++i) {
    // The kinds repeat in turn, so they must not be empty if there are spots. With the jungle's
    // three trees the fourth spot gets the first palm again, and a factor of 0.8 makes it 8 high
    // instead of 10.
    const auto& [plant, variant, height] = kinds[i % kinds.size()];
    AddShadedPlant(parent, plant, {spots[i].x, 0, spots[i].y}, height * spots[i].z, variant, detail);
  }
}

}  // namespace scenes::games
