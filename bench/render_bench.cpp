// Times the drawing of typical scenes at the default window size, with no display.
// With a folder as its argument it also saves a picture of each.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "platform/core.h"
#include "platform/render/render.h"
#include "platform/render/renderer.h"

namespace {

using namespace platform;

// An odd count puts the median on one frame, entry 20 after sorting.
constexpr int kFrames = 41;
constexpr Color kGrass = Rgb(0x8ED45A), kLeaves = Rgb(0x3FB457), kBark = Rgb(0xB9794A), kGold = Rgb(0xFFCB38);
constexpr Color kCoral = Rgb(0xFF6F61), kBlue = Rgb(0x4AA8F5), kCream = Rgb(0xFFF1D0),
                kPurple = Rgb(0xA87BEA);

void AddCamera(Vec3 position, Vec3 target) {
  NewObject("Camera").SetPosition(position).LookAt(target).Add<Camera>();
}

MeshRef Tree(int sides) {
  return MeshBuilder()
      .Add(shapes::Cone(0.35f, 3, sides / 2), kBark)
      .Add(shapes::Sphere(1.3f, sides), HeightGradient(kLeaves, -1, kGrass, 1.5f), {.position = {0, 2.8f, 0}})
      .Build();
}

// A skinned worm of about 3 x sides x sides triangles.
Object& AddCreature(Vec3 position, int sides) {
  MeshData body = shapes::Tube({{{-1, 0.2f, 0.6f}, 0.1f}, {{-0.3f, 0.5f, 0}, 0.5f}, {{0.2f, 1.5f, 0}, 0.4f}},
                               sides, sides / 2);
  for (const Vec3& vertex : body.positions) {
    // The share of the neck bone rises from 0 at a height of 0.5 to 1 at 1.3; halfway, at 0.9, the
    // two bones pull equally.
    const float upper = SmoothStep(0.5f, 1.3f, vertex.y);
    // Two bones are listed twice with halved weights, which fills all four influences while the
    // sum stays 1. At a height of 0.9 each weight is 0.25. Index 0 is the creature and 1 the neck,
    // in the order given to SetBones.
    body.skin.push_back({{0, 1, 0, 1}, Vec4(1 - upper, upper, 1 - upper, upper) / 2.0f});
  }
  Object& creature = NewObject("Creature").SetPosition(position);
  Object& neck = creature.AddChild("Neck").SetLocalPosition({0, 0.8f, 0});
  creature.Add<SkinnedMeshView>(MeshBuilder().Add(body, kLeaves).Build(), Material{.gloss = 0.3f})
      .SetBones({&creature, &neck});
  neck.SetLocalRotation(Euler(0, 0, 20));
  return creature;
}

void CloseUp() {
  AddCamera({0, 2.6f, -6.5f}, {0, 1.2f, 0});
  SceneEnvironment() = {.shadow_distance = 16, .fog_start = 10, .fog_end = 60};
  NewObject("Ground").Add<MeshView>(MeshBuilder().Add(shapes::Disc(70), kGrass).Build());
  AddCreature({0.3f, 0, 0}, 100);
  const MeshData star =
      shapes::Extrusion(shapes::RoundCorners(shapes::StarOutline(5, 0.6f, 0.27f)), 0.2f, 0.07f);
  const MeshRef toys =
      MeshBuilder()
          .Add(shapes::RoundedBox({0.7f, 0.7f, 0.7f}, 0.15f), kCoral, {{-0.9f, 0.35f, -1.6f}, {0, 30, 0}})
          .Add(shapes::Torus(0.35f, 0.14f), kBlue, {{0.1f, 0.14f, -2.2f}})
          .Add(shapes::Cone(0.35f, 0.9f, 24), kPurple, {{1.1f, 0, -1.2f}})
          .Add(shapes::Cylinder(0.35f, 0.8f, 0.1f, 24), kCream, {{-1.5f, 0, 1.5f}})
          .Add(shapes::Capsule({1.4f, 0.4f, 1}, {1.9f, 1, 1.5f}, 0.4f, 0.2f), kCoral)
          .Add(star, kGold, {{-1.2f, 2.4f, 0}, {0, 25, 0}})
          .Build();
  NewObject("Toys").Add<MeshView>(toys, Material{.gloss = 0.6f});
  NewObject("Tree").SetPosition({2, 0, 7}).Add<MeshView>(Tree(24));
  NewObject("Line").Add<LineView>(0.08f, kWhite).points = {{0.3f, 2.6f, 0}, {0.8f, 3.2f, 0}, {1.5f, 2.7f, 0}};
  NewObject("Sparks")
      .SetPosition({-1.2f, 2.4f, 0})
      .Add<Particles>(
          ParticleRecipe{.rate = 30, .loops = true, .size = {0.05f, 0.2f}, .colors = {kGold, kWhite}});
}

void Meadow() {
  AddCamera({0, 5, -9}, {0, 2.5f, 3});
  // The shadow distance is 0 here, and the creatures get a BlobShadow instead.
  SceneEnvironment() = {.to_sun = {0.1f, 0.27f, 1}, .shadow_distance = 0, .fog_start = 30, .fog_end = 130};
  // One height function shapes the ground, places trees and creatures, and serves the blob
  // shadows, so that they agree. It stays between -2.3 and 2.7 while the lake plane lies at 0, so
  // the hollows are under water.
  const auto height = [](Vec3 p) {
    return std::sin(p.x * 0.11f - 2.7f) * 1.5f + std::cos(p.z * 0.07f) + 0.2f;
  };
  const auto hills = [&](Vec3 p) { return p + kUp * height(p); };
  NewObject("Ground").Add<MeshView>(
      MeshBuilder().Add(shapes::Plane({260, 260}, 90), kGrass).Warp(hills).Build());
  NewObject("Lake").Add<MeshView>(Mesh::Make(shapes::Plane({260, 260}, 20)),
                                  Material{.color = Rgb(0x2FB9E8, 0.75f),
                                           .shading = Shading::kWater,
                                           .blend = Blend::kAlpha,
                                           .wave_height = 0.05f});

  auto& trees = NewObject("Trees").Add<Scatter>(Tree(20), Material{.sway = 0.03f});
  trees.details = {{30, Tree(12)}, {60, Tree(8)}};
  Random random;
  for (int i = 0; i < 4000; ++i) {
    const Vec3 place = hills({random.Range(-130.0f, 130.0f), 0, random.Range(12.0f, 130.0f)});
    // Places below the lake's surface get no tree, so 4000 is the upper limit and not the count.
    if (place.y > 0) trees.Add(place, random.Range(0.0f, 360.0f), random.Range(0.7f, 1.3f));
  }
  for (int i = 0; i < 7; ++i) {
    const Vec3 place = hills({random.Range(-4.0f, 0.0f), 0, random.Range(0.0f, 14.0f)});
    // By the estimate above AddCreature, 50 sides give about 7500 triangles, or 52,500 for the
    // seven.
    AddCreature(place, 50).Add<BlobShadow>(0.8f).ground_height = height;
  }
}

void Night() {
  // Meadow assigns the whole environment, so it has to run before the changes below. The two
  // scenes are built by the same code and differ in light and sky.
  Meadow();
  Environment& air = SceneEnvironment();
  air.to_sun = air.to_moon = {0.1f, 0.25f, 1};
  air.sunlight = {0.2f, 0.24f, 0.3f};
  air.sky_ambient = {0.36f, 0.44f, 0.7f};
  air.ground_ambient = {0.3f, 0.32f, 0.52f};
  air.zenith = Rgb(0x141C56);
  air.horizon = Rgb(0x46549F);
  air.sun_disc = kClear;
  air.moon = air.stars = 1;
}

// Many small objects under a panel that covers the screen, as in a paused game.
void Blocks() {
  AddCamera({0, 14, -10}, {0, 0, 0});
  SceneEnvironment().shadow_distance = 30;
  NewObject("Ground").Add<MeshView>(MeshBuilder().Add(shapes::Disc(70), kCream).Build());
  // One mesh serves all 600 blocks, so the load is in the number of objects and not of meshes.
  const MeshRef block = Mesh::Make(shapes::RoundedBox(Vec3(0.5f), 0.1f, 1));
  for (int i = 0; i < 600; ++i) {
    const Material look{.color = i % 7 < 3 ? kCoral : kBlue, .gloss = 0.4f};
    // Twenty blocks to a row and 30 rows. Scaled by 0.6, x runs from -6 to 5.4 and z from -9 to
    // 8.4.
    NewObject("Block").SetPosition(Vec3(i % 20 - 10, 0.4f, i / 20 - 15) * 0.6f).Add<MeshView>(block, look);
  }
  const TextureRef panel = Texture::FromImage(Image(1024, 1024, ToPixel(kPurple.WithAlpha(0.2f))));
  // The overlay is called while frames are drawn, after Blocks has returned, so the lambda holds
  // its own reference to the texture.
  Service<Renderer>().SetOverlay([panel](DrawList& list) { list.AddRect(panel, {{0, 0}, {540, 960}}); });
}

void Measure(const std::string& name, void (*build)(), const std::string& picture_folder) {
  Engine engine({});
  build();
  Renderer& renderer = Service<Renderer>();
  std::vector<double> milliseconds;
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    // The step is fixed, so the scene is moved on by the same time in each frame however long
    // drawing takes. The time covers the frame's logic as well as its drawing.
    engine.RunFrame(kFrameSeconds, [&] { renderer.DrawFrame(); });
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  fmt::print("{:<10} {:>9} {:>8.1f} {:>10.1f}\n", name, renderer.TriangleCount(), milliseconds.front(),
             milliseconds[kFrames / 2]);
  // Saving comes after the last timed frame, so it adds nothing to the figures.
  if (!picture_folder.empty()) renderer.Capture().SavePng(picture_folder + "/" + name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string picture_folder = argc > 1 ? argv[1] : "";
  fmt::print("{:<10} {:>9} {:>8} {:>10}\n", "scene", "triangles", "best ms", "median ms");
  Measure("close-up", CloseUp, picture_folder);
  Measure("meadow", Meadow, picture_folder);
  Measure("night", Night, picture_folder);
  Measure("blocks", Blocks, picture_folder);
}
