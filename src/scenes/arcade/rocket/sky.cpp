/*
 * Builds the backdrop from the launch pad to the moon, all under one Sky object. AddSky sets the
 * light, then stacks the layers by height: the jungle at the bottom, clouds from 10 to 130, stars
 * from 60 upwards, planets from 70 and the moon at the top. The upper layers take their limits
 * from kMoonY, so they stretch along when the moon's height changes.
 */
#include "art/landscape/volcano.h"
#include "platform/render/render.h"
#include "scenes/arcade/rocket/parts.h"
#include "scenes/games/dressing.h"
#include "scenes/games/setting.h"

namespace scenes::rocket {

using namespace platform;
using art::Plant;

namespace {

constexpr float kGround = -1.9f;
// The height in metres that wins the flight, converted to world units.
constexpr float kMoonY = kMoonHeight * minigames::rocket::kUnitsPerMetre;
constexpr float kEverywhere = 1e4f;

void AddLaunchSite(Object& sky) {
  const games::Setting& jungle = games::Jungle();
  Object& site = sky.AddChild("LaunchSite").SetLocalPosition(kUp * kGround);
  MeshBuilder land;
  land.Add(shapes::Plane({160, 44}), jungle.ground, {.position = {0, -0.02f, 2}});
  // Nine hills from x = -47 to 41, 11 apart, so neighbours overlap. The remainder is 1 or 2 for
  // any i, which makes them 4 or 5 high: 4 at i = 0, 5 at i = 1.
  for (int i = -4; i <= 4; ++i) {
    land.Add(shapes::Ellipsoid({9, 3.0f + (i * i + 1) % 3, 5}, 20),
             HeightGradient(jungle.ground, 0, jungle.hills, 3), {.position = {11.0f * i - 3, -0.5f, 24}});
  }
  land.Add(shapes::Cylinder(2.3f, 0.25f, 0.08f, 32), Rgb(0xB9C4D8));
  land.Add(shapes::Cylinder(1.6f, 0.48f, 0.08f, 32), Rgb(0xFFCE32));
  AddMesh(site, "Land", land.Build(), {.rim = 0});
  art::AddVolcano(site, {6, -0.5f, 36}, 8);
  games::PlantAt(
      site, jungle.trees,
      {{-4.6f, 6, 0.7f}, {5, 4, 0.65f}, {-9, 3, 0.6f}, {10, 8, 0.7f}, {-14, 7, 0.8f}, {15, 3, 0.6f}});
  games::PlantAt(
      site, jungle.shrubs,
      {{-3.4f, -3, 1}, {3.3f, -5, 1}, {-2.6f, 9, 1.4f}, {3.4f, 1.5f, 1}, {-7, -3, 1.3f}, {7.5f, -2, 1.3f}});
  games::PlantAt(site, jungle.trinkets,
                 {{-1.9f, -6, 1.3f},
                  {-0.6f, -8, 1},
                  {1.5f, -7, 1.5f},
                  {-2.8f, -8, 1.3f},
                  {2.6f, -9, 1},
                  {0.6f, -4.5f, 1}});
}

// Copies of a mesh far behind the shaft, between two heights.
void Strew(Object& sky, MeshRef mesh, const Material& look, int count, Vec2 heights, Vec2 sizes) {
  Scatter& scatter = sky.Add<Scatter>(std::move(mesh), look);
  scatter.draw_distance = kEverywhere;
  // Seeding with the count gives the same layout on each run, and different ones for the clouds
  // and the stars.
  Random random(count);
  for (int i = 0; i < count; ++i) {
    // Height rises evenly with i while x and z are random, which avoids bare stretches on the way
    // up. The 95 clouds come about 1.26 units apart. The 1.0f keeps the division from being done
    // in integers.
    const Vec3 at{random.Range(-42.0f, 42.0f), Lerp(heights.x, heights.y, 1.0f * i / count),
                  random.Range(14.0f, 45.0f)};
    scatter.Add(at, Euler(0, 0, random.Range(-6.0f, 6.0f)), random.Range(sizes.x, sizes.y));
  }
}

void AddPlanets(Object& sky) {
  constexpr Color kColors[] = {Rgb(0xFF9A6B), Rgb(0x5FD6C8), Rgb(0xFF8FC0), Rgb(0xFFD36B)};
  constexpr float kFirst = 70, kSpacing = 27;
  // Planets stand at 70, 97, 124 and so on, and stop at least one spacing below the moon's height.
  for (int i = 0; kFirst + i * kSpacing < kMoonY - kSpacing; ++i) {
    const Color color = kColors[i % std::size(kColors)];
    MeshBuilder planet;
    // Blends in 0 to 40 percent white along y, which gives soft horizontal bands.
    planet.Add(shapes::Sphere(1, 32),
               [color](Vec3 at, Vec3) { return Lerp(color, kWhite, 0.2f + 0.2f * std::sin(9 * at.y)); });
    if (i % 3 != 1) planet.Add(shapes::Torus(1.55f, 0.22f, 32, 6), Rgb(0xFFF1C9), {.scale = {1, 0.15f, 1}});
    // Even planets go left and odd ones right, in a cycle of three distances and sizes. For i = 2
    // that is x = -11, y = 124 and scale 4.2.
    const float side = i % 2 ? 1 : -1;
    AddMesh(sky, "Planet", planet.Build())
        .object()
        .SetLocalPose({side * (5 + i % 3 * 3), kFirst + i * kSpacing, 50}, Euler(-18, 0, 20 * side),
                      Vec3(3 + i % 3 * 0.6f));
  }
}

void AddMoon(Object& sky) {
  MeshBuilder moon;
  moon.Add(shapes::Sphere(1, 40), Rgb(0xFFF3C2));
  Random random;
  for (int i = 0; i < 28; ++i) {
    const Vec3 at = random.Direction();
    // Each crater is a ring turned from up to its own direction, so that it lies flat on the
    // surface, slightly sunk at 0.99 of the radius.
    moon.Add(shapes::Torus(random.Range(0.06f, 0.13f), 0.025f, 14, 6), Rgb(0xEBD595),
             {.position = at * 0.99f, .euler = ToEuler(FromToRotation(kUp, at))});
  }
  // With a radius of 14 around kMoonY + 8, the moon reaches from 6 below the winning height to 22
  // above it, so it already fills the view as the rocket arrives.
  AddMesh(sky, "Moon", moon.Build()).object().SetLocalPosition({0, kMoonY + 8, 24}).SetLocalScale(14);
}

}  // namespace

void AddSky() {
  SceneEnvironment().shadow_distance = 0;
  SceneEnvironment().to_sun = {-0.4f, 0.6f, -0.7f};
  Object& sky = NewObject("Sky");
  AddLaunchSite(sky);
  Strew(sky, art::PlantMesh(Plant::kCloud, 0, art::Detail::kNear), art::PlantMaterial(Plant::kCloud), 95,
        {10, 130}, {4, 8});
  const MeshRef star = Mesh::Make(shapes::Extrusion(shapes::StarOutline(4, 1, 0.3f), 0.1f));
  // Unlit, so the stars keep their brightness whatever the sun's direction. They go on to 30 above
  // kMoonY, past the moon's upper edge.
  Strew(sky, star, {.color = Rgb(0xFFF8D6), .shading = Shading::kUnlit}, 3600, {60, kMoonY + 30},
        {0.12f, 0.4f});
  AddPlanets(sky);
  AddMoon(sky);
}

}  // namespace scenes::rocket
