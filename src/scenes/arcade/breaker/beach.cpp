/*
 * Builds the beach round the breaker's board, and the unseen colliders that bound it. The sand,
 * sea, fish, castle and plants hang under one "Beach" object and have no colliders; AddWalls makes
 * the springy walls and the trigger as objects of their own. Both halves take their places from
 * the shared measures in board.h, so the castle that the player sees and the walls that the ball
 * meets stay in line.
 */
#include "art/props/props.h"
#include "art/sound/sounds.h"
#include "minigames/arcade/breaker/effects.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "scenes/arcade/breaker/board.h"
#include "scenes/games/dressing.h"

namespace scenes::breaker {

using namespace platform;
using art::Plant;

namespace {

constexpr Color kSand = Rgb(0xFFDF9E), kCastle = Rgb(0xEBA455);
constexpr float kReach = 140;  // of the ground, beyond any screen

void AddGround(Object& beach) {
  // The court fills the board from shore to far wall: 47 wide, 75 deep, with its middle at z 8.5.
  // It lies 0.1 above the sand, so that the two do not compete for the same pixels.
  AddMesh(beach, "Court", Mesh::Make(shapes::Quad({2 * kHalfWidth, kFarWall - kShoreZ})),
          {.texture = Texture::FromAsset("minigames/beach_court.svg", 768, {.mipmaps = false}),
           .shading = Shading::kUnlit,
           .order = -1})
      .object()
      .SetLocalPose({0, -0.2f, (kFarWall + kShoreZ) / 2}, Euler(90, 0, 0), Vec3(1));
  AddMesh(beach, "Sand", Mesh::Make(shapes::Plane({2 * kReach, kReach})),
          {.color = kSand, .shading = Shading::kUnlit})
      .object()
      .SetLocalPosition({0, -0.3f, kShoreZ + kReach / 2});
}

void AddSea(Object& beach) {
  constexpr Color kBands[] = {kWhite, Rgb(0x8FE6F7), Rgb(0x4FCBF2), Rgb(0x2FB0EC)};
  constexpr float kScallop = 4.5f;
  for (int band = 0; band < 4; ++band) {
    MeshBuilder wave;
    // Each band begins farther out than the one before, at 0, 1.1, 4.4 and 9.9 from the shore, and
    // lies 0.05 higher, so it covers the rest of its neighbour. A depth of 10 is therefore enough
    // for all but the last, which runs out to kReach.
    const float depth = band == 3 ? kReach : 10;
    wave.Add(shapes::Plane({2 * kReach, depth}), kBands[band], {.position = {0, 0, -depth / 2}});
    // Squashed discs give the band its wavy edge. They stand 7.2 apart, less than two radii, so
    // they overlap, and each band starts 2 further along so that the waves do not line up.
    for (float x = -kReach + 2 * band; x < kReach; x += 1.6f * kScallop) {
      wave.Add(shapes::Disc(kScallop, 14), kBands[band], {.position = {x, 0, 0}, .scale = {1, 1, 0.4f}});
    }
    const Vec3 at{0, 0.05f * band, kShoreZ - 1.1f * band * band};
    Object& object = AddMesh(beach, "Wave", wave.Build(), {.shading = Shading::kUnlit}).object();
    // Even bands drift left and odd ones right, each a little slower than the last, so they fall
    // out of step.
    TweenLocalPosition(object.SetLocalPosition(at), at + Vec3(band % 2 ? 2 : -2, 0, 0.9f), 1.8f + 0.3f * band)
        .Easing(Ease::kInOutSine)
        .Loops(Tween::kForever, Tween::Loop::kBackAndForth);
  }
}

// They leap out of the sea on either side of the hero.
void AddFish(Object& beach) {
  constexpr Vec3 kPlaces[] = {{-17, -1, -42}, {16, -1, -46}, {-38, -1, -45}, {40, -1, -41}};
  for (int i = 0; i < std::ssize(kPlaces); ++i) {
    Object& wheel = beach.AddChild("Leap").SetLocalPosition(kPlaces[i]);
    // Two fish ride on opposite sides of a wheel whose hub is just under the water. One is 2.6
    // above zero height when the other is 4.6 below, hidden by the sea, so the turning looks like
    // leaps. The half turn for the lower fish keeps both swimming the same way round.
    for (const float side : {-1.0f, 1.0f}) {
      art::AddProp(wheel, art::Prop::kFish, 3.6f * side * kUp, 7, side < 0 ? i : i + 1)
          .SetLocalRotation(Euler(0, 0, 90 - 90 * side) * Euler(0, 90, 0));
    }
    TweenSpin(wheel, kForward, -360, 4.5f + 0.7f * i).Easing(Ease::kLinear).Loops(Tween::kForever);
  }
}

void AddTower(MeshBuilder& castle, Vec3 at, Color roof) {
  castle.Add(shapes::Cylinder(3, 5.5f, 0.5f), HeightGradient(kCastle.Shaded(0.9f), 0, kSand, 6),
             {.position = at});
  castle.Add(shapes::Cone(3.4f, 5), roof, {.position = at + 5.4f * kUp});
  castle.Add(shapes::Sphere(0.8f, 8), Rgb(0xFFE566), {.position = at + 10.4f * kUp});
}

void AddCastleWall(MeshBuilder& castle, Vec3 from, Vec3 to) {
  constexpr float kThickness = 3, kHeight = 2.6f, kMerlonSpacing = 4.6f;
  constexpr Color kMerlons[] = {Rgb(0x4CCBD9), Rgb(0xFFF6E0)};
  // This works for walls along x or z; a slanted one would become a box as wide as its whole span.
  // The added thickness makes walls that share a corner overlap there.
  const Vec3 size = glm::abs(to - from) + Vec3(kThickness, kHeight, kThickness);
  castle.Add(shapes::RoundedBox(size, 0.6f), kCastle,
             {.position = (from + to) / 2.0f + kUp * kHeight / 2.0f});
  const int merlons = RoundToInt(glm::distance(from, to) / kMerlonSpacing);
  // Both ends are left out, since towers or corners stand there. The far wall is 50 long, which
  // rounds to 11 steps and gives 10 merlons.
  for (int i = 1; i < merlons; ++i) {
    castle.Add(shapes::RoundedBox({2.6f, 2, 2.6f}, 0.5f, 1), kMerlons[i % std::size(kMerlons)],
               {.position = Lerp(from, to, 1.0f * i / merlons) + kUp * kHeight});
  }
}

void AddCastle(Object& beach) {
  // Half a wall's thickness is added, so the castle's inner faces fall on kHalfWidth and kFarWall,
  // where the colliders' faces are.
  constexpr float kX = kHalfWidth + 1.5f, kFar = kFarWall + 1.5f, kNear = kShoreZ;
  MeshBuilder castle;
  AddCastleWall(castle, {-kX, 0, kFar}, {kX, 0, kFar});
  for (const float x : {-kX, kX}) {
    AddCastleWall(castle, {x, 0, kNear}, {x, 0, kFar});
    AddTower(castle, {x * 1.03f, 0, kFar}, x < 0 ? Rgb(0xFA6057) : Rgb(0x3FB4F7));
    AddTower(castle, {x * 1.06f, 0, 8}, x < 0 ? Rgb(0xA97CF2) : Rgb(0xFF85B5));
  }
  AddMesh(beach, "Castle", castle.Build(), {.rim = 0.3f});
}

void AddPlants(Object& beach) {
  struct Spot {
    Plant plant;
    float x, z, height;
  };
  constexpr Spot kSpots[] = {
      {Plant::kPalm, 31, 54, 22},  {Plant::kCycad, 17, 55, 9},    {Plant::kFern, 6, 57, 6},
      {Plant::kBush, 10, 66, 8},   {Plant::kPalm, 20, 74, 22},    {Plant::kPalm, 46, 18, 24},
      {Plant::kCoral, 36, -16, 8}, {Plant::kStarfish, 42, -2, 7}, {Plant::kRock, 57, -18, 7},
      {Plant::kPalm, 62, 42, 25},  {Plant::kCycad, 62, 4, 10},    {Plant::kFern, 41, 40, 7}};
  int variant = 0;
  for (const auto& [plant, x, z, height] : kSpots) {
    for (const float side : {-1.0f, 1.0f}) {
      // Each spot is planted on both sides, the right one 4 farther back than the left and with
      // another variant, so the mirroring is less plain.
      games::AddShadedPlant(beach, plant, {side * x, -0.1f, z + 2 * side}, height, variant++);
    }
  }
}

// Far thicker than they look, so that the paddle cannot squeeze a ball through.
void AddWalls() {
  constexpr float kThickness = 40, kLength = 200;
  // Each middle lies half a thickness behind the inner face: the left wall is centred at x -43.5
  // and its face is at -23.5. Thickening the walls leaves the board as it is.
  const std::pair<Vec3, Vec3> walls[] = {
      {{-kHalfWidth - kThickness / 2, 0, 0}, {kThickness, kLength, kLength}},
      {{kHalfWidth + kThickness / 2, 0, 0}, {kThickness, kLength, kLength}},
      {{0, 0, kFarWall + kThickness / 2}, {kLength, kLength, kThickness}}};
  for (const auto& [middle, size] : walls) {
    Object& wall = NewObject("Wall").SetPosition(middle);
    wall.Add<BoxCollider>(size).surface = Surface::Springy();
    wall.Add<Speaker>().volume = 0.5f;
    wall.Add<minigames::breaker::PlaySoundOnHit_Simple>().Sound = art::Sound("bounce");
  }
  // A trigger lets the ball in instead of bouncing it. Its near face is at z -36, 7 beyond the
  // shore, so a ball is over the water when it gets there.
  NewObject("Bottom")
      .SetPosition({0, 0, kShoreZ - 7 - kThickness / 2})
      .Add<BoxCollider>(Vec3(kLength, kLength, kThickness))
      .trigger = true;
}

}  // namespace

void AddBeach() {
  SceneEnvironment().shadow_distance = 0;
  Object& beach = NewObject("Beach");
  AddGround(beach);
  AddSea(beach);
  AddFish(beach);
  AddCastle(beach);
  AddPlants(beach);
  AddWalls();
}

}  // namespace scenes::breaker
