/*
 * Builds the outdoor stage round the pet, which stands at the origin: land, lake, volcano, plants,
 * nest and two animals in the background. Height and colour of the land are pure functions of the
 * ground position, so the mesh, its normals and the strewn plants agree without sharing data. Two
 * constant tables hold the plants, and building and warming both walk them, so the plant meshes
 * warmed are the ones used. Lengths are stage metres, with the camera looking towards negative z,
 * except where a value passes through InWorld or is multiplied by kUnitsPerMetre.
 */
#include "scenes/outdoor/clearing.h"

#include "art/creature/figure.h"
#include "art/creature/motion.h"
#include "art/landscape/noise.h"
#include "art/landscape/plants.h"
#include "art/landscape/skyscape.h"
#include "art/landscape/volcano.h"
#include "art/landscape/water.h"
#include "art/props/props.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/render/render.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor {
namespace {

using namespace platform;
using art::Detail;
using art::Plant;
using enum art::Plant;

constexpr Vec3 kLake{0.5f, 0, -19};
constexpr float kLakeRadius = 8.5f;
constexpr float kVolcanoHeight = 12;
constexpr float kLandRadius = 150;
constexpr char kGrazer[] = "Brachiosaurus";
constexpr char kFlyer[] = "Pteranodon";

// One plant placed by hand. AddPlants uses height as the scale on all three axes and sets y to 0,
// which suits a row only within 32 metres of the pet, where GroundHeight is 0. The farthest row is
// about 11 metres out.
struct Planted {
  Plant plant;
  int variant;
  float x, z, height;

  // AddPlants and WarmClearing both get the mesh here, so they cannot disagree about the detail.
  // The first palm, at z = -3.95, takes kClose; the second, at z = -6.2, takes kNear.
  MeshRef Mesh() const { return art::PlantMesh(plant, variant, z < -4 ? Detail::kNear : Detail::kClose); }
};

// Placed by hand: they frame the pet and leave the ground that its performances use.
constexpr Planted kPlanted[] = {{kPalm, 0, 2.35f, -3.95f, 4.6f},     {kPalm, 1, -2.9f, -6.2f, 4.4f},
                                {kPalm, 2, 4.3f, -8.5f, 3.6f},       {kPalm, 3, -4.6f, -2.4f, 4.2f},
                                {kTreeFern, 0, 4.2f, -2.4f, 2.9f},   {kRoundTree, 2, -6.4f, -9, 3.8f},
                                {kRoundTree, 1, 7, -7.5f, 3.9f},     {kCycad, 0, 3.0f, -6.0f, 1.5f},
                                {kCycad, 1, -3.7f, -4.4f, 1.3f},     {kBush, 1, -2.35f, -3.4f, 0.8f},
                                {kBush, 3, 3.1f, -3.6f, 0.9f},       {kBush, 0, -4.3f, -8.2f, 1.1f},
                                {kFern, 0, 1.85f, -2.4f, 0.7f},      {kFern, 2, -1.85f, -2.3f, 0.6f},
                                {kFern, 0, -1.12f, 1.75f, 0.55f},    {kFern, 1, 1.2f, 1.7f, 0.5f},
                                {kFern, 2, -2.8f, 0.2f, 0.8f},       {kFern, 0, 3.1f, 0.2f, 0.8f},
                                {kMushroom, 0, -1.45f, -1.3f, 0.4f}, {kMushroom, 0, -1.65f, -1.05f, 0.24f},
                                {kMushroom, 1, 2.7f, -1.5f, 0.45f},  {kRock, 0, 2.6f, -8.6f, 0.7f},
                                {kRock, 1, -2.9f, -9.6f, 0.6f},      {kRock, 0, -2.6f, -1.5f, 0.5f},
                                {kCrystal, 1, -2.2f, -5.2f, 0.6f},   {kReeds, 0, 3.2f, -10.6f, 1.1f},
                                {kReeds, 0, -2.2f, -10.6f, 1},       {kFlower, 0, 0.95f, 1.25f, 0.3f},
                                {kFlower, 1, -0.9f, 1.3f, 0.28f},    {kFlower, 2, 0.62f, 1.75f, 0.24f},
                                {kFlower, 3, -0.55f, 1.85f, 0.22f},  {kFlower, 2, -1.4f, -0.5f, 0.34f}};

// Plants of one kind strewn over a band of distances from the pet.
struct Strewn {
  Plant plant;
  int variant;
  Detail detail;
  // The number of tries, not of plants: Strew drops those that land on sand, near the lake or in
  // the gap.
  int count;
  float nearest, farthest;
  float height;
};
constexpr Strewn kStrewn[] = {
    {kGrass, 0, Detail::kNear, 70, 1.7f, 6, 0.2f}, {kGrass, 2, Detail::kFar, 130, 4, 12, 0.26f},
    {kFlower, 0, Detail::kNear, 22, 2, 11, 0.3f},  {kFlower, 1, Detail::kNear, 22, 2, 11, 0.3f},
    {kFlower, 2, Detail::kNear, 22, 2, 11, 0.3f},  {kBush, 0, Detail::kFar, 40, 16, 40, 1.2f},
    {kPalm, 0, Detail::kNear, 26, 16, 42, 3.6f},   {kRoundTree, 0, Detail::kNear, 26, 24, 50, 3.2f},
    {kRoundTree, 2, Detail::kNear, 14, 24, 50, 3}, {kConifer, 0, Detail::kFar, 110, 44, 80, 3.6f}};

// Level as far as the lake's other shore, then rolling hills.
float GroundHeight(Vec2 at) {
  // The first hills begin 32 metres out and the lake ends about 27.5 metres out, so the water lies
  // on level ground. Up to 32 metres both steps are 0 and so is the height, whatever the noise.
  // The higher hills are added from 95 metres on.
  const float distance = glm::length(at);
  return SmoothStep(32, 75, distance) * (2.2f + 2.6f * art::Noise(at, 22, 3)) +
         SmoothStep(95, 135, distance) * (9 + 9 * art::Noise(at, 34, 4));
}

// 1 on the bare sand where the pet stands and on the trail that winds from there to the lake.
float Sandiness(Vec2 at) {
  const float wobble = 0.13f * art::Noise(at, 0.9f, 5);
  // Distance from the middle of an ellipse, measured so that its edge is at 1. The trail below is
  // scaled alike, with 1 at 0.75 metres from its centre line, so the smaller of the two decides.
  const float patch = glm::length((at - Vec2(0, -0.3f)) / Vec2(1.35f, 1.6f));
  // Here at.y is the stage's z. At z = -3 the centre line is at x = 0.7 * sin(-1.5), about -0.7.
  // Outside the stretch from the pet to the middle of the lake, the 2 stands for "no trail", well
  // past the 1.06 where sand ends.
  const float trail = at.y < 0 && at.y > kLake.z ? std::abs(at.x - 0.7f * std::sin(at.y * 0.5f)) / 0.75f : 2;
  return SmoothStep(1.06f, 0.96f, std::min(patch, trail) + wobble);
}

Color GroundColor(Vec2 at) {
  const float distance = glm::length(at);
  const Color meadow =
      Lerp(Rgb(0x4DB552), Rgb(0x96DA55), 0.5f + 0.6f * art::Noise(at, 2 + distance * 0.2f, 6));
  const Color sand = Lerp(Rgb(0xF2CF8A), Rgb(0xFCE6AE), 0.5f + 0.6f * art::Noise(at, 0.7f, 7));
  // The blue goes on last, over meadow and sand alike, so the land fades with distance: it starts
  // at 38 metres and is complete from 110.
  return Lerp(Lerp(meadow, sand, Sandiness(at)), Rgb(0x6F9FD8), SmoothStep(38, 110, distance));
}

// Rings round the pet, each wider than the last, so that the detail is where the camera is.
MeshRef MakeGround() {
  constexpr int kRings = 46;
  constexpr uint32_t kSpokes = 64;
  constexpr float kInnermost = 0.9f;
  MeshData data;
  for (int ring = 0; ring <= kRings; ++ring) {
    // Each ring is about 1.12 times as wide as the one before: ring 1 is at 1 metre, ring 23 at
    // 11.6 and ring 46 at 150. Ring 0 is 64 vertices on one point, which lets the index code below
    // treat it like the others.
    const float radius =
        ring == 0 ? 0 : kInnermost * std::pow(kLandRadius / kInnermost, float(ring) / kRings);
    for (uint32_t spoke = 0; spoke < kSpokes; ++spoke) {
      // The spokes crowd together behind the pet, where the camera looks.
      const float share = 2.0f * spoke / kSpokes - 1;
      // Share runs from -1 to just under 1, and 0 points to negative z. The cubic makes steps of
      // about 2 degrees there and nearly 13 on the opposite side, where even spokes would be 5.6
      // apart.
      const float angle = kPi * share * (0.35f + 0.65f * share * share);
      const Vec2 at = Vec2(std::sin(angle), -std::cos(angle)) * radius;
      const float height = GroundHeight(at);
      data.positions.emplace_back(at.x, height, at.y);
      // The slope comes from the height function one metre along x and z, not from neighbouring
      // vertices, so it does not depend on how far apart the rings are.
      data.normals.push_back(Normalized(
          Vec3(height - GroundHeight(at + Vec2(1, 0)), 1, height - GroundHeight(at + Vec2(0, 1)))));
      data.colors.push_back(GroundColor(at));
      // The outermost ring has vertices but no ring beyond it to join to.
      if (ring == kRings) continue;
      // The remainder joins the last spoke to the first and so closes the circle.
      const uint32_t here = ring * kSpokes + spoke, next = ring * kSpokes + (spoke + 1) % kSpokes;
      data.indices.insert(data.indices.end(),
                          {here, next + kSpokes, here + kSpokes, here, next, next + kSpokes});
    }
  }
  return Mesh::Make(std::move(data));
}

MeshRef Ground() {
  // Made on the first call and kept. C++ lets one thread initialise a local static while others
  // wait, so WarmClearing and BuildClearing may meet here and still share one mesh.
  static const MeshRef ground = MakeGround();
  return ground;
}

// Strews one row of the table. Tries that fail a test are dropped and not repeated, so the plants
// can be fewer than the count.
void Strew(Object& clearing, const Strewn& kind, Random& random) {
  constexpr float kWidestView = 62;  // degrees to either side
  constexpr float kGap = 7.5f;
  Scatter& scatter = clearing.Add<Scatter>(art::PlantMesh(kind.plant, kind.variant, kind.detail),
                                           art::PlantMaterial(kind.plant), 10 * kUnitsPerMetre);
  scatter.draw_distance = kLandRadius;
  // Low plants also cover the ground at the sides, 124 degrees either way. Taller ones keep to the
  // 62 degrees that can be in view.
  const float spread = kind.height < 1 ? 2 * kWidestView : kWidestView;
  for (int i = 0; i < kind.count; ++i) {
    // Each try gets its own slice of the arc, which prevents clumps and bare stretches. With 26
    // palms over 124 degrees a slice is about 4.8 degrees, and the first palm falls between 118
    // and 122.8. Bearing 180 is straight behind the pet.
    const float bearing = 180 + spread * (2 * (i + random.Value()) / kind.count - 1);
    Vec3 place = Euler(0, bearing, 0) * kForward * random.Range(kind.nearest, kind.farthest);
    const Vec2 at(place.x, place.z);
    // A gap in the woods sets the pet's head against the hazy distance.
    if (kind.height > 1 && std::abs(bearing - 180) < kGap) continue;
    // Tested while place.y is still 0, level with kLake, so the distance is measured along the
    // ground. The margin of a quarter keeps plants 10.6 metres from the middle of the lake.
    if (Sandiness(at) > 0 || glm::distance(place, kLake) < kLakeRadius * 1.25f) continue;
    place.y = GroundHeight(at);
    scatter.Add(InWorld(place), random.Range(0.0f, 360.0f),
                kind.height * random.Range(0.8f, 1.25f) * kUnitsPerMetre);
  }
}

void AddPlants(Object& clearing) {
  for (const Planted& row : kPlanted) {
    Object& plant = AddMesh(clearing, "Plant", row.Mesh(), art::PlantMaterial(row.plant)).object();
    plant.SetLocalPose({row.x, 0, row.z}, Euler(0, 180, 0), Vec3(row.height));
    if (row.plant != kFlower) AddGroundShadow(plant, Vec2(row.height > 2 ? 0.2f : 0.6f));
  }
  // One generator runs through all the rows, so changing a count or inserting a row also moves the
  // plants of the rows after it.
  Random random(4);
  for (const Strewn& kind : kStrewn) Strew(clearing, kind, random);
}

void AddNest(Object& clearing) {
  // The eggs and the shadow are placed relative to this object, so the nest moves as a whole.
  Object& nest = clearing.AddChild("Nursery").SetLocalPosition({1.4f, 0, -1.55f});
  art::AddProp(nest, art::Prop::kNest, {0, 0.1f, 0}, 0.66f);
  art::AddProp(nest, art::Prop::kEgg, {-0.09f, 0.24f, 0.04f}, 0.3f, 1).Turn(Euler(0, 0, 14));
  art::AddProp(nest, art::Prop::kEgg, {0.1f, 0.24f, -0.03f}, 0.3f, 2).Turn(Euler(0, 0, -12));
  AddGroundShadow(nest, Vec2(0.38f));
}

void AddNeighbour(Object& parent, const char* name, art::Motion motion, Vec3 place, float yaw, float height) {
  const art::Look& look = art::FindLook(name);
  Object& neighbour = parent.AddChild(name);
  // Dividing by the rig's own height makes the figure as tall as asked, in the parent's units,
  // whatever size its model has.
  neighbour.SetLocalPose(place, Euler(0, yaw, 0), Vec3(height / art::RigOf(look).height));
  art::AddFigure(neighbour, look, {.blob_shadow = false});
  neighbour.Add<Animator>(art::MotionClip(look, motion)).culling = Animator::Culling::kPauseWhenUnseen;
}

void AddNeighbours(Object& clearing) {
  constexpr float kSecondsPerLap = 34;
  // This spot is about 4.5 metres from the middle of the lake and 0.55 below the ground, so the
  // animal stands in the water.
  AddNeighbour(clearing, kGrazer, art::Motion::kLookAround, {3.9f, -0.55f, -22}, -75, 3.3f);
  // The flyer hangs almost 10.8 metres from this empty object, which turns and carries it round.
  // At {10, 0, 4} a negative turn moves it along a heading of about -22 degrees, which its yaw of
  // -20 nearly matches. Linear easing keeps the speed even from one lap to the next.
  Object& circuit = clearing.AddChild("Circuit").SetLocalPosition({0, 9.5f, -42});
  AddNeighbour(circuit, kFlyer, art::Motion::kFly, {10, 0, 4}, -20, 1.3f);
  TweenSpin(circuit, kUp, -360, kSecondsPerLap).Easing(Ease::kLinear).Loops(Tween::kForever);
}

}  // namespace

void BuildClearing() {
  constexpr float kRaindropScale = 2.2f, kRainbowSize = 0.48f;
  art::AddSky(175 * kUnitsPerMetre, kRaindropScale, kRainbowSize);
  Object& clearing = NewStage("Clearing");
  AddMesh(clearing, "Ground", Ground(), {.rim = 0, .snow = 1});
  art::AddPond(clearing, kLake, kLakeRadius).SetLocalScale({kLakeRadius, 2, kLakeRadius});
  // The base is put one volcano height below kCrater, so the top comes out exactly at the point
  // that the header publishes.
  art::AddVolcano(clearing, kCrater - kUp * kVolcanoHeight, kVolcanoHeight);
  AddPlants(clearing);
  AddNest(clearing);
  AddNeighbours(clearing);
}

void WarmClearing() {
  Ground();
  for (const Planted& row : kPlanted) row.Mesh();
  for (const Strewn& kind : kStrewn) art::PlantMesh(kind.plant, kind.variant, kind.detail);
  // New rows in the plant tables are warmed without a change here, but a new neighbour has to be
  // added to this list by name.
  for (const char* name : {kGrazer, kFlyer}) art::ModelOf(art::FindLook(name));
}

}  // namespace scenes::outdoor
