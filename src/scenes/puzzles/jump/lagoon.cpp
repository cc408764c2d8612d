/*
 * Builds the water world of the hopping game: reef, fish, surface, drifting floats, coins and the
 * islet at the start. Meshes are put together from simple shapes with colours given per shape, and
 * templates wrap them with colliders and controllers. AddLagoon sets up light and haze and creates
 * the Lagoon component, which then keeps the water with the camera and reuses six stretches of
 * reef in turn. What can be stood on has its collider's top at y = 0, the height the hopper's
 * scene counts on.
 */
#include "scenes/puzzles/jump/lagoon.h"

#include "art/props/props.h"
#include "minigames/puzzles/jump/plane_controller.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "scenes/games/dressing.h"

namespace scenes::puzzles {

using namespace games;
using namespace art;
using namespace minigames::GameJump;
using namespace platform;

namespace {

constexpr float kBedLevel = -2.4f;
constexpr float kReefLength = 12;
constexpr int kReefCount = 6;
constexpr float kLongestLag = 8;  // of a reef's far end behind the camera

// Keeps the water under the camera, and moves each stretch of reef ahead once it has been left behind.
class Lagoon : public Component {
 public:
  Handle<Object> camera, water;
  std::vector<Handle<Object>> reefs;

 private:
  void OnAfterFrame() override {
    const float z = camera->Position().z;
    // Only z follows the camera. The surface is a child of this object and keeps its own height
    // and its lead of 50.
    water->SetPosition(z * kForward);
    for (Object* reef : reefs) {
      // A reef at z = 0 is moved once the camera passes 20, and lands at 72, just behind the one
      // at 60. Until then the last stretch ends at 72, still 52 ahead of the camera and beyond the
      // end of the haze at 46. Changing the count or the length shifts this balance.
      if (reef->Position().z + kReefLength + kLongestLag < z) reef->Move(kReefCount * kReefLength * kForward);
    }
  }
};

// Seen through the water, anything colourful turns grey. So what lives in it is drawn over it, a little
// faint.
SpriteView& AddSunken(Object& parent, std::string_view drawing, Vec3 at, Vec2 size, Color color) {
  Object& object = parent.AddChild(std::string(drawing)).SetLocalPose(at, Euler(70, 0, 0), Vec3(1));
  SpriteView& sprite = object.Add<SpriteView>(Drawing(drawing, 256), size);
  sprite.material.color = color;
  return sprite;
}

void AddCorals(Object& parent, Vec2 at, float width, float opacity) {
  AddSunken(parent, "reef", {at.x, 0, at.y}, {width, 0.75f * width}, Rgb(0xFFFFFF, opacity));
}

// Faint, so that the floats above it stand out.
Object& AddReef(int number) {
  constexpr int kClumps = 7;
  constexpr float kReach = 21;
  Object& reef = NewObject("Reef").SetPosition({0, kBedLevel, number * kReefLength});
  // Seeded by the number, so the stretches differ from each other but look the same in each game.
  Random random(number + 1);
  for (int i = 0; i < kClumps; ++i) {
    // Each clump gets its own slot, 6 units wide, and a random place within it: the first falls
    // between -21 and -15. That avoids both gaps and heaps.
    const Vec2 at{Lerp(-kReach, kReach, (i + random.Value()) / kClumps), random.Range(3.0f, kReefLength)};
    AddCorals(reef, at, random.Range(2.4f, 3.2f), 0.4f);
  }
  return reef;
}

// Fills the open water behind the islet, where no floats drift.
void AddGarden() {
  constexpr Vec2 kCorals[] = {{-3.3f, -1.7f}, {3.1f, -2.5f}, {-1.4f, -5.2f}, {-9, -0.6f},
                              {9.5f, -1},     {-14, -2.4f},  {14.5f, -2}};
  constexpr Color kFishColors[] = {Rgb(0xFFD93B), Rgb(0xFF9440), Rgb(0xFF9CCB)};
  constexpr int kFish = 14;
  constexpr float kReach = 20, kSpeed = 1.1f;
  Object& garden = NewObject("Garden").SetPosition(kBedLevel * kUp);
  for (const Vec2& at : kCorals) AddCorals(garden, at, 3.7f, 0.9f);
  // The shoal repeats itself every few fish, so it swims that far and starts again unnoticed.
  constexpr float kGap = 2 * kReach / kFish, kRepeat = kGap * std::size(kFishColors);
  // Starts one repeat to the left and swims to x = 0. Fish are 2.86 apart and three colours make a
  // repeat of 8.57, covered in about 7.8 seconds. At the restart each fish takes the place of one
  // with the same colour and depth.
  Object& shoal = garden.AddChild("Shoal").SetLocalPosition({-kRepeat, 1.2f, -2.2f});
  // The three extra fish fill the side that the shift would otherwise leave empty.
  for (int i = 0; i < kFish + std::ssize(kFishColors); ++i) {
    const int kind = i % std::size(kFishColors);
    // The depths of the three kinds are 0, -1.5 and -0.75. They depend on the kind alone, as the
    // colours do, or the restart would show.
    AddSunken(shoal, "reef_fish", {i * kGap - kReach, 0, -0.75f * (kind * 2 % 3)}, {1.15f, 0.8f},
              kFishColors[kind])
        .material.order = 1;
  }
  // The speed has to be even, because any easing would make the shoal visibly slow down at each
  // restart.
  TweenLocalPosition(shoal, shoal.LocalPosition() + kRepeat * kRight, kRepeat / kSpeed)
      .Easing(Ease::kLinear)
      .Loops(Tween::kForever);
}

// A pale rim of foam where a thing of this size meets the water.
MeshBuilder InFoam(Vec2 radii) {
  MeshBuilder mesh;
  // A unit disc stretched to the radii, 0.03 above the water so that the two surfaces do not
  // coincide.
  mesh.Add(shapes::Disc(1, 28), Rgb(0xDDFBFF),
           {.position = (kWaterLevel + 0.03f) * kUp, .scale = {radii.x, 1, radii.y}});
  return mesh;
}

MeshRef Raft() {
  MeshBuilder mesh;
  mesh.Add(shapes::RoundedBox({3.6f, 0.5f, 2.4f}, 0.25f), Rgb(0xDDFBFF),
           {.position = kWaterLevel * kUp, .scale = {1, 0.1f, 1}});
  for (int log = 0; log < 4; ++log) {
    // The logs lie at z = -0.78, -0.26, 0.26 and 0.78, shifted in turn by 0.08 to either side so
    // that their ends look uneven.
    const Vec3 middle{log % 2 ? 0.08f : -0.08f, -0.27f, 0.52f * (log - 1.5f)};
    mesh.Add(shapes::Capsule(middle - 1.35f * kRight, middle + 1.35f * kRight, 0.29f, 0.29f, 10),
             Rgb(log % 2 ? 0xD99A55 : 0xC4803F));
  }
  for (const float x : {-1.0f, 1.0f})
    mesh.Add(shapes::Capsule({x, -0.02f, -0.92f}, {x, -0.02f, 0.92f}, 0.08f, 0.08f, 6), Rgb(0xFFF0C8));
  return mesh.Build();
}

MeshRef LilyPad() {
  constexpr Vec3 kOval{1.42f, 1, 1.08f}, kBloom{0.85f, 0.05f, 0.5f};
  MeshBuilder mesh = InFoam({1.58f, 1.22f});
  mesh.Add(shapes::Lathe({{0.9f, kWaterLevel}, {1, -0.05f}, {0.97f, 0.06f}, {0.88f, 0}, {0, 0}}, 24),
           [](Vec3 p, Vec3) { return Lerp(Rgb(0xB4F05E), Rgb(0x3FB548), glm::length(Flat(p))); },
           {.scale = kOval});
  for (int yaw = 0; yaw < 360; yaw += 45) {
    const Vec3 out = Euler(0, yaw, 0) * kForward;
    // Multiplying by kOval stretches the veins like the pad itself, so they keep within its rim in
    // every direction.
    mesh.Add(shapes::Capsule({}, 0.78f * out * kOval, 0.035f, 0.02f, 4), Rgb(0xD2F88A))
        .Add(shapes::Ellipsoid({0.13f, 0.08f, 0.28f}, 6), Rgb(yaw % 90 ? 0xFFB3D6 : 0xFF80BA),
             {.position = kBloom + 0.25f * out + 0.12f * kUp, .euler = {-28, yaw, 0}});
  }
  return mesh.Add(shapes::Sphere(0.14f, 8), Rgb(0xFFDD3C), {.position = kBloom + 0.16f * kUp}).Build();
}

// Swimming along +x.
MeshRef Turtle() {
  constexpr Color kSkin = Rgb(0xFFD24D), kShell = Rgb(0xF2664F);
  constexpr Vec3 kHead{1.35f, 0.05f, 0};
  MeshBuilder mesh = InFoam({1.32f, 1.12f});
  mesh.Add(shapes::Ellipsoid({1.15f, 0.36f, 0.98f}, 20), kShell, {.position = kWaterLevel * kUp})
      .Add(shapes::Ellipsoid({0.46f, 0.38f, 0.38f}, 12), kSkin, {.position = kHead})
      .Add(shapes::Ellipsoid({0.3f, 0.06f, 0.27f}, 8), Rgb(0xFFB38A), {.position = 0.03f * kUp});
  for (int yaw = 30; yaw < 360; yaw += 60) {
    // Six plates ring the middle one. The direction is turned first and then squeezed to an oval,
    // to follow the shell.
    mesh.Add(shapes::Ellipsoid({0.25f, 0.06f, 0.2f}, 8), Rgb(0xFFB38A),
             {.position = Euler(0, yaw, 0) * kForward * Vec3(0.72f, 0, 0.6f) - 0.03f * kUp,
              .euler = {14, yaw, 0}});
  }
  for (const float side : {-1.0f, 1.0f}) {
    for (const float end : {-0.75f, 0.7f})
      mesh.Add(shapes::Ellipsoid({0.22f, 0.12f, 0.42f}, 8), kSkin,
               {.position = {end, -0.24f, side * 0.92f}, .euler = {0, -30 * side, 0}});
    mesh.Add(shapes::Sphere(0.16f, 8), kWhite, {.position = kHead + Vec3(0.12f, 0.27f, side * 0.19f)})
        .Add(shapes::Sphere(0.1f, 6), Rgb(0x2B1A14),
             {.position = kHead + Vec3(0.18f, 0.34f, side * 0.19f - 0.04f)});
  }
  return mesh.Build();
}

// `width` reaches a little beyond the look, so that a foot on the edge counts.
Template FloatTemplate(std::string name, PlaneType type, MeshRef mesh, float width) {
  // Mirrored in x instead of turned around, so that the side facing the camera stays the same, the
  // turtle's glance included.
  const MeshRef turned = MeshBuilder().Append(mesh->Data(), Placement{.scale = {-1, 1, 1}}).Build();
  const auto build = [=](Object& object) {
    object.SetTag("Plane").Add<Body>().SetKinematic(true);
    // The box is 0.5 high and centred at -0.25, which puts its top at y = 0. It sits on a child
    // with a tag of its own, apart from the "Plane" tag by which the hand hint finds floats.
    object.AddChild("Landing").SetTag(kLandingTag).Add<BoxCollider>(Vec3(width, 0.5f, 2), -0.25f * kUp);
    MeshView& view = object.Add<MeshView>(mesh, Material{.gloss = 0.2f, .rim = 0.4f});
    PlaneController& plane = object.Add<PlaneController>();
    plane.type = type;
    // The direction is not known while the template builds, so the mesh is picked when the float
    // starts.
    plane.started.Subscribe(view,
                            [&plane, &view, mesh, turned] { view.mesh = plane.dir.x > 0 ? mesh : turned; });
  };
  return {std::move(name), build};
}

}  // namespace

void AddLagoon(Object& camera) {
  Environment& air = SceneEnvironment();
  air.shadow_distance = 0;
  air.to_sun = {-0.4f, 0.8f, -0.5f};
  // A haze quietens the far rows, behind the HUD.
  air.horizon = Rgb(0x9FE6FA);
  // The camera starts about 18.5 units from the origin, so the hopper's own row stays clear of the
  // haze.
  air.fog_start = 26;
  air.fog_end = 46;
  Lagoon& lagoon = NewObject("Lagoon").Add<Lagoon>();
  lagoon.camera = camera;
  camera.Get<Camera>()->background = Rgb(0x8FE8DC);  // the bed
  lagoon.water = NewObject("Water");
  // The negative order draws the water ahead of the sunken sprites, which is what lets them show
  // over it in full colour.
  AddMesh(*lagoon.water, "Surface", Mesh::Make(shapes::Plane(Vec2(160), 16)),
          {.color = Rgb(0x14AEEB, 0.62f), .shading = Shading::kWater, .blend = Blend::kAlpha, .order = -1})
      .object()
      .SetLocalPosition({0, kWaterLevel, 50});
  for (int number = 0; number < kReefCount; ++number) lagoon.reefs.emplace_back(AddReef(number));
  AddGarden();
}

std::vector<Template> FloatTemplates() {
  return {FloatTemplate("Raft", PlaneType::One, Raft(), 3.7f),
          FloatTemplate("LilyPad", PlaneType::Two, LilyPad(), 3.2f),
          FloatTemplate("Turtle", PlaneType::Three, Turtle(), 3.1f)};
}

Template GoldTemplate() {
  return {"Gold", [](Object& gold) {
            gold.SetLocalScale(1.15f).Add<MeshView>(PropMesh(Prop::kCoin), PropMaterial(Prop::kCoin));
            // As a trigger it reports the touch without blocking the hopper.
            gold.Add<SphereCollider>(0.7f).trigger = true;
            gold.Add<GoldController>();
            TweenSpin(gold, kUp, 360, 2.4f).Easing(Ease::kInOutSine).Loops(Tween::kForever);
          }};
}

Object& AddIslet() {
  Object& islet = NewObject("FirstPlane");
  MeshBuilder mesh = InFoam({2.75f, 1.6f});
  mesh.Add(shapes::Lathe({{1, kWaterLevel}, {0.92f, -0.1f}, {0.75f, 0}, {0, 0}}, 28), Rgb(0xFFE3A0),
           {.scale = {2.55f, 1, 1.42f}});
  islet.Add<MeshView>(mesh.Build(), Material{.rim = 0});
  // Two units thick and centred one below, so its top is level with the floats at y = 0.
  islet.Add<BoxCollider>(Vec3(5, 2, 2.6f), -kUp);
  AddShadedPlant(islet, Plant::kPalm, {-1.7f, -0.05f, 0}, 2.8f, 0, Detail::kClose);
  AddShadedPlant(islet, Plant::kStarfish, {1.45f, 0, -0.3f}, 0.8f, 0, Detail::kClose);
  return islet;
}

}  // namespace scenes::puzzles
