/*
 * Puts the rocket together from a hull, a clear dome, three sets of upgrades and a pilot inside.
 * All grades of each upgrade are added at once, and a ShowFromInventory with the matching id goes
 * on each. The front is -z, where the star is and where the pilot is turned to look.
 */
#include "minigames/arcade/rocket/purchases.h"
#include "platform/render/render.h"
#include "scenes/arcade/rocket/parts.h"

namespace scenes::rocket {

using namespace platform;

namespace {

constexpr Color kPaint = Rgb(0xFA5048), kHull = Rgb(0xFFF8EA), kSteel = Rgb(0x9AA8C0), kGold = Rgb(0xFFCE32);
// The dome and the back of the cabin share this height. At 0.36 behind its middle the dome is
// still about 0.67 in radius, so the back, 0.66 wide, just fits inside.
constexpr float kDomeY = 0.5f, kDomeRadius = 0.76f;

MeshRef Hull() {
  MeshBuilder hull;
  hull.Add(
      shapes::Lathe(
          {{0, -1.24f}, {0.55f, -1.22f}, {0.71f, -1.1f}, {0.77f, -0.7f}, {0.76f, -0.3f}, {0.7f, 0}, {0, 0}},
          24),
      kHull);
  hull.Add(shapes::Torus(0.67f, 0.085f), kPaint);
  hull.Add(shapes::Lathe({{0, -1.42f}, {0.42f, -1.42f}, {0.3f, -1.2f}, {0, -1.2f}}), kSteel);
  hull.Add(shapes::Lathe({{0, 1.1f}, {0.42f, 1.08f}, {0.33f, 1.32f}, {0.16f, 1.56f}, {0, 1.66f}}), kPaint);
  hull.Add(shapes::Extrusion(shapes::StarOutline(5, 0.24f, 0.12f), 0.1f, 0.02f), kGold,
           {.position = {0, -0.55f, -0.77f}});
  const auto fin =
      shapes::RoundCorners({{0.6f, -0.3f}, {1.08f, -0.75f}, {1.14f, -1.52f}, {0.86f, -1.15f}, {0.5f, -1.1f}});
  // A fin at 90 degrees would point to -z and cover the star, so that one is left out.
  for (const float yaw : {0.0f, 180.0f, 270.0f})
    hull.Add(shapes::Extrusion(fin, 0.14f, 0.04f), kPaint, {.euler = {0, yaw, 0}});
  // The back of the cabin sets the pilot off against any sky.
  hull.Add(shapes::Ellipsoid({0.66f, 0.64f, 0.08f}, 20), Rgb(0xD6F1FF), {.position = {0, kDomeY, 0.36f}});
  return hull.Build();
}

MeshRef Boosters(Color color) {
  MeshBuilder boosters;
  for (const float x : {-0.94f, 0.94f}) {
    boosters.Add(shapes::Capsule({x, -0.85f, -0.2f}, {x, -0.3f, -0.2f}, 0.21f, 0.15f, 12), color);
    boosters.Add(shapes::Cone(0.22f, 0.3f, 12), kGold, {.position = {x, -1.2f, -0.2f}});
  }
  return boosters.Build();
}

MeshRef Tanks(Color color) {
  MeshBuilder tanks;
  // The tanks sit higher and further back than the boosters, so both can show without touching.
  for (const float x : {-0.92f, 0.92f}) {
    tanks.Add(shapes::Capsule({x, -0.05f, 0.15f}, {x, 0.4f, 0.15f}, 0.2f, 0.2f, 12), color);
    tanks.Add(shapes::Torus(0.2f, 0.045f, 12, 6), kHull, {.position = {x, 0.18f, 0.15f}});
  }
  return tanks.Build();
}

MeshRef Magnet(Color color) {
  constexpr float kRadius = 0.1f;
  MeshBuilder magnet;
  // The bend rests on the tip of the nose, at about 1.65, and the ends point up.
  magnet.Add(shapes::Tube({{{-0.26f, 2, 0}, kRadius},
                           {{-0.21f, 1.76f, 0}, kRadius},
                           {{0, 1.65f, 0}, kRadius},
                           {{0.21f, 1.76f, 0}, kRadius},
                           {{0.26f, 2, 0}, kRadius}}),
             color);
  for (const float x : {-0.26f, 0.26f})
    magnet.Add(shapes::Cylinder(0.115f, 0.18f, 0.03f, 10), kHull, {.position = {x, 1.96f, 0}});
  return magnet.Build();
}

// The ids must run in the order of kGradeColors, since one index picks both.
void AddUpgrades(Object& model, const std::array<const char*, 3>& ids, MeshRef (*make)(Color)) {
  for (size_t grade = 0; grade < ids.size(); ++grade) {
    AddMesh(model, "Upgrade", make(kGradeColors[grade]), {.gloss = 0.5f})
        .object()
        .Add<minigames::rocket::ShowFromInventory>(ids[grade]);
  }
}

}  // namespace

games::Buddy& AddRocketModel(Object& object) {
  // Hull and dome are built on the first call and shared by later rockets.
  static const MeshRef hull = Hull();
  static const MeshRef dome =
      MeshBuilder().Add(shapes::Sphere(kDomeRadius, 24), kWhite, {.position = {0, kDomeY, 0}}).Build();
  AddMesh(object, "Hull", hull, {.gloss = 0.5f});
  AddMesh(object, "Dome", dome, {.color = Rgb(0xCFF1FF, 0.2f), .blend = Blend::kAlpha, .gloss = 1, .rim = 3});
  AddUpgrades(object, kThrustIds, Boosters);
  AddUpgrades(object, kGasIds, Tanks);
  AddUpgrades(object, kMagnetIds, Magnet);

  Object& seat =
      object.AddChild("Pilot").SetLocalPosition({0, -1.12f, 0.14f}).SetLocalRotation(Euler(0, 180, 0));
  games::Buddy& pilot = games::AddBuddy(seat, art::FindLook(kPilot, art::Quality::kPet), 2.15f);
  // This must follow AddBuddy, which fills the seat. A pilot in the air should cast no blob of his
  // own.
  for (BlobShadow* shadow : seat.AllInChildren<BlobShadow>()) shadow->SetEnabled(false);
  return pilot;
}

}  // namespace scenes::rocket
