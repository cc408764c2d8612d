/*
 * Fills the water round the camera with shafts of light, shoals and bubbles, using a fixed number
 * of objects however far the camera goes. DressSea scatters them over one square below a single
 * "SeaDressing" object, whose AroundCamera moves each by whole squares as the camera travels.
 * Shaft turns and fades each sheet of light by its distance, so that these moves are not seen.
 */
#include "scenes/walk/sea_dressing.h"

#include "art/effects/effects.h"
#include "art/props/props.h"
#include "platform/animation/tween.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "platform/services/sky.h"
#include "world/scenery/ambience.h"

namespace scenes {

using namespace platform;

namespace {

// The side of the square round the camera that is dressed.
constexpr float kTile = 300;
constexpr int kShafts = 22;
constexpr int kShoals = 20;

// Keeps its children within a square round the camera: one that falls behind comes in again ahead.
class AroundCamera : public Component {
 public:
  explicit AroundCamera(const WalkStage& stage) : stage_(stage) {}

  void OnAfterFrame() override {
    const Vec3 eye = stage_.camera.object().Position();
    // Direct children only: an eddy takes its fish and bubbles along.
    for (Object* child : object().Children()) {
      // With the camera at x 400 and a child at 200, the gap of 200 is 0.67 of a tile and rounds
      // to 1, so the child moves to 500. Height is left alone, since Flat drops it.
      const Vec3 tiles = glm::round(Flat(eye - child->Position()) / kTile);
      if (!IsZero(tiles)) child->Move(tiles * kTile);
    }
  }

 private:
  WalkStage stage_;
};

// A slanting sheet of light that hangs from the surface, turned to the camera.
class Shaft : public Component {
 public:
  void OnAfterFrame() override {
    const Vec3 away = Flat(object().Position() - Camera::Main()->object().Position());
    const float distance = glm::length(away);
    // Swings between 0.5 and 1. The position in the sine keeps the shafts from pulsing in step.
    const float shimmer = 0.75f + 0.25f * std::sin(0.7f * Time::Now() + object().Position().x);
    const Sky& sky = *Sky::Instance;
    const float light = sky.IsUnderWater() ? (1 - 0.7f * sky.Night()) * (1 - 0.7f * sky.Present().gloom) : 0;
    MeshView& view = *object().Get<MeshView>();
    // Gone within 20 of the camera, full from 50 to 100, and gone again at 150. That is half a
    // tile, the nearest at which AroundCamera moves a shaft, so it jumps while invisible.
    view.material.color.a =
        light * shimmer * SmoothStep(20, 50, distance) * SmoothStep(kTile / 2, kTile / 3, distance);
    view.SetEnabled(view.material.color.a > 0);
    object().SetRotation(LookRotation(away));
  }
};

// Three points at the surface and three 42 below, shifted sideways for the slant. Only the top
// middle one has any colour, so the light fades out towards both edges and downwards.
MeshRef ShaftMesh() {
  const Color bright = Rgb(0xE0FFF0, 0.42f);
  const Color none = bright.WithAlpha(0);
  return Mesh::Make(
      {.positions = {{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}, {-22, -42, 0}, {-13, -42, 0}, {-4, -42, 0}},
       .colors = {none, bright, none, none, none, none},
       .indices = {0, 1, 3, 1, 4, 3, 1, 5, 4, 1, 2, 5}});
}

// Fish on a part of a circle, so that turning the mesh makes them swim round it.
MeshRef ShoalMesh(int variant) {
  // Seeded with the variant, so the same number gives the same shoal each time.
  Random random(variant);
  MeshBuilder shoal;
  for (int i = 0; i < 6; ++i) {
    // Six fish from 0 to 55 degrees, each turned by the angle at which it is placed, so all face
    // along the circle.
    const float yaw = 11.0f * i;
    const Vec3 place = Euler(0, yaw, 0) * Vec3(-random.Range(11.0f, 16.0f), random.Range(-2.5f, 2.5f), 0);
    shoal.Append(art::PropMesh(art::Prop::kFish, variant)->Data(),
                 {.position = place, .euler = {0, yaw, 0}, .scale = Vec3(random.Range(1.8f, 2.5f))});
  }
  return shoal.Build();
}

}  // namespace

void DressSea(const WalkStage& stage) {
  const float surface = *stage.Land().water_level;
  Object& dressing = NewObject("SeaDressing");
  dressing.Add<AroundCamera>(stage);
  // A fixed seed gives the same scatter at each visit. Adding or reordering draws from it changes
  // all that come after.
  Random random(3);
  const auto place = [&](float y) {
    return Flat(stage.Spot({random.Range(-0.5f, 0.5f) * kTile, random.Range(-0.5f, 0.5f) * kTile})) + kUp * y;
  };

  const MeshRef shaft = ShaftMesh();
  const Material light{
      .shading = Shading::kUnlit, .blend = Blend::kAdditive, .two_sided = true, .fog = false};
  for (int i = 0; i < kShafts; ++i)
    AddMesh(dressing, "Shaft", shaft, light).object().SetPosition(place(surface)).Add<Shaft>();

  // Built once and shared out in turn among the twenty eddies.
  const std::array shoals = {ShoalMesh(0), ShoalMesh(1), ShoalMesh(2), ShoalMesh(3)};
  for (int i = 0; i < kShoals; ++i) {
    const float y = surface - random.Range(12.0f, 24.0f);
    Object& eddy =
        dressing.AddChild("Eddy").SetPosition(i == 0 ? Flat(stage.Spot({4, 45})) + kUp * y : place(y));
    MeshView& fish = AddMesh(eddy, "Shoal", shoals[i % shoals.size()], {.gloss = 0.4f});
    // Bobbing and spinning act on the shoal and not on the eddy above it, which AroundCamera
    // moves.
    fish.object().Add<world::FloatObject>().m_VerticalSpread = 1.5f;
    fish.object().SetLocalRotation(Euler(0, random.Range(0.0f, 360.0f), 0));
    TweenSpin(fish.object(), kUp, 360, random.Range(14.0f, 20.0f))
        .Easing(Ease::kLinear)
        .Loops(Tween::kForever);
    // Hung on the eddy, so the bubbles do not circle with the fish.
    Object& vent = eddy.AddChild("Bubbles").SetLocalPosition(kUp * -14.0f).SetLocalScale(5);
    fish.object().Add<world::SetParticleState>().ParticleSet = {
        vent.Add<Particles>(art::EffectRecipe(art::Effect::kBubbles), false)};
  }
}

}  // namespace scenes
