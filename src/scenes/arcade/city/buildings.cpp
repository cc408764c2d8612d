/*
 * Builds the meshes for four kinds of town building, each standing on the origin. A Mason starts a
 * square block, repeats doors, windows and trim on its four walls, and gathers everything in one
 * MeshBuilder. The function for each style then adds a roof or ornaments to that same builder and
 * finishes it. BuildingMesh picks the function and a pair of paints.
 */
#include "platform/render/mesh_builder.h"
#include "platform/render/shapes.h"
#include "scenes/arcade/city/parts.h"

namespace scenes::city {

using namespace platform;

namespace {

constexpr Color kTrim = Rgb(0xFFFBEE), kGlass = Rgb(0x8FDDFF), kDeepGlass = Rgb(0x4A9BE8),
                kDoor = Rgb(0xB5653A);
constexpr float kStorey = 2.7f;

// A building with four like faces.
class Mason {
 public:
  Mason(float width, float height, Color paint) : width_(width) {
    // The box runs from 0.6 below the ground up to height, which buries its rounded lower edge.
    mesh.Add(shapes::RoundedBox({width, height + 0.6f, width}, 0.45f, 1),
             HeightGradient(paint.Shaded(0.86f), -height / 2, paint, 0),
             {.position = (height / 2 - 0.3f) * kUp});
  }

  // Adds a part, made as for a wall that faces -z, to every face. `at.z` is its distance from the wall.
  void OnFaces(const MeshData& shape, const VertexPaint& paint, Vec3 at, float pitch = 0) {
    // Turning the offset and the part by the same yaw keeps the part flat against its wall.
    for (int yaw = 0; yaw < 360; yaw += 90)
      mesh.Add(
          shape, paint,
          {.position = Euler(0, yaw, 0) * Vec3(at.x, at.y, -width_ / 2 - at.z), .euler = {pitch, yaw, 0}});
  }
  void OnFaces(const MeshData& shape, Color color, Vec3 at, float pitch = 0) {
    OnFaces(
        shape, [color](Vec3, Vec3) { return color; }, at, pitch);
  }

  // The layers stand 0.03 apart, since in one plane they would flicker through each other. The
  // default glass of 1.3 by 1.4 lies on trim of 1.7 by 1.8, so 0.2 shows all round.
  void Window(Vec2 at, Vec2 size = {1.3f, 1.4f}) {
    OnFaces(shapes::Quad(size + 0.4f), kTrim, {at, 0.03f});
    OnFaces(shapes::Quad(size), HeightGradient(kGlass, -size.y / 2, kDeepGlass, size.y / 2), {at, 0.06f});
    OnFaces(shapes::Quad({0.13f, size.y}), kTrim, {at, 0.09f});
  }

  void Door(float x) {
    OnFaces(shapes::Quad({1.7f, 2.3f}), kTrim, {x, 1.15f, 0.03f});
    OnFaces(shapes::Quad({1.3f, 2.1f}), kDoor, {x, 1.05f, 0.06f});
    OnFaces(shapes::Disc(0.13f, 5), Rgb(0xFFDD55), {x + 0.35f, 1, 0.09f}, -90);
  }

  void Cornice(float y, Color color) {
    // Centred on y, so it reaches 0.35 above and below it, and 0.3 out from each wall.
    mesh.Add(shapes::RoundedBox({width_ + 0.6f, 0.7f, width_ + 0.6f}, 0.3f, 1), color, {.position = y * kUp});
  }

  MeshBuilder mesh;

 private:
  float width_;
};

MeshRef Cottage(Color paint, Color roof) {
  Mason mason(5.6f, 3.6f, Lerp(paint, kTrim, 0.55f));
  mason.Door(-1.2f);
  mason.Window({1.1f, 1.9f});
  // One long cylinder gives both gables a round window: it runs from z -3.3 to 3.3 through a roof
  // 6.5 deep, so 0.05 shows at each end.
  return mason.mesh
      .Add(shapes::Extrusion({{-3.5f, 0}, {3.5f, 0}, {0, 3}}, 6.5f, 0.25f), roof, {.position = 3.3f * kUp})
      .Add(shapes::RoundedBox({0.9f, 2, 0.9f}, 0.15f, 1), kTrim, {.position = {1.6f, 5.3f, 1.2f}})
      .Add(shapes::Cylinder(0.55f, 6.6f, 0, 10), kGlass, {.position = {0, 4.5f, -3.3f}, .euler = {90, 0, 0}})
      .Build();
}

// A striped awning, and a giant doughnut on the roof.
MeshRef Shop(Color paint, Color accent) {
  Mason mason(6, 4.4f, paint);
  mason.Door(1.6f);
  mason.Window({-1, 1.5f}, {2.4f, 1.4f});
  // The centres run from -2.28 to 2.28, so the awning is 5.32 wide on a wall of 6.
  for (int stripe = 0; stripe < 7; ++stripe)
    mason.OnFaces(shapes::Quad({0.76f, 1.2f}), stripe % 2 ? kTrim : accent,
                  {0.76f * (stripe - 3), 3.1f, 0.4f}, 42);
  mason.Cornice(4.4f, kTrim);
  return mason.mesh
      .Add(shapes::Torus(1.15f, 0.62f, 14, 8),
           [accent](Vec3 p, Vec3) { return std::abs(p.y) > 0.3f ? accent : Rgb(0xF2B868); },
           {.position = 6.3f * kUp, .euler = {90, 30, 0}})
      .Build();
}

MeshRef Flats(Color paint, Color accent) {
  constexpr float kHeight = 3 * kStorey + 0.5f;
  Mason mason(6.2f, kHeight, paint);
  mason.Door(0);
  for (const float y : {1.5f * kStorey, 2.5f * kStorey}) {
    for (const float x : {-1.3f, 1.3f}) mason.Window({x, y});
  }
  mason.Cornice(kHeight, kTrim);
  // The roof plane lies just above the top of the cornice, which is at kHeight + 0.35.
  return mason.mesh.Add(shapes::Plane(Vec2(5.6f)), paint.Shaded(0.85f), {.position = (kHeight + 0.38f) * kUp})
      .Add(shapes::Cylinder(1.1f, 1.4f, 0, 10), Rgb(0xE0A862), {.position = {1, kHeight + 0.3f, 1}})
      .Add(shapes::Cone(1.35f, 0.9f, 10), accent, {.position = {1, kHeight + 1.7f, 1}})
      .Build();
}

MeshRef ClockTower(Color paint, Color roof) {
  constexpr float kHeight = 9.6f, kClock = 7.3f;
  Mason mason(5, kHeight, paint);
  mason.Door(0);
  mason.Window({0, 4.1f});
  mason.OnFaces(shapes::Disc(1.6f, 16), roof, {0, kClock, 0.03f}, -90);
  mason.OnFaces(shapes::Disc(1.3f, 16), kTrim, {0, kClock, 0.06f}, -90);
  // Both hands start 0.1 behind the centre of the dial.
  mason.OnFaces(shapes::Quad({0.2f, 1.1f}), kDoor, {0, kClock + 0.45f, 0.09f});
  mason.OnFaces(shapes::Quad({0.8f, 0.2f}), kDoor, {0.3f, kClock, 0.09f});
  mason.Cornice(kHeight, kTrim);
  return mason.mesh.Add(shapes::Cone(2.7f, 3.2f, 12), roof, {.position = (kHeight + 0.3f) * kUp})
      .Add(shapes::Sphere(0.4f, 8), Rgb(0xFFDD55), {.position = (kHeight + 3.5f) * kUp})
      .Build();
}

}  // namespace

MeshRef BuildingMesh(Architecture style, int paint) {
  // The enum value is the index, so the order here must match Architecture.
  constexpr MeshRef (*kMakers[])(Color, Color) = {Cottage, Shop, Flats, ClockTower};
  // The second paint is 3 places on, wrapping round: paint 5 gives entries 5 and 1. With 7 paints
  // the two entries always differ. A negative paint would index before the array.
  return kMakers[static_cast<int>(style)](kToyPaints[paint % kToyPaintCount],
                                          kToyPaints[(paint + 3) % kToyPaintCount]);
}

}  // namespace scenes::city
