#include "art/landscape/volcano.h"

#include "art/effects/effects.h"
#include "art/landscape/plant_parts.h"
#include "platform/render/mesh_view.h"

namespace art {

using namespace platform;

namespace {

constexpr float kCraterRadius = 0.24f;
constexpr int kSides = 56;

MeshRef Mountain() {
  constexpr int kRings = 12;
  std::vector<Vec2> profile = {{kVolcanoSpread, -0.06f}};
  for (int i = 1; i <= kRings; ++i) {
    const float radius = Lerp(kVolcanoSpread, kCraterRadius, static_cast<float>(i) / kRings);
    profile.emplace_back(radius, VolcanoFlank(radius) + 0.012f);
  }
  profile.emplace_back(0, 1);
  const VertexPaint paint = [](Vec3 p, Vec3) {
    const float ridge = std::sin(7 * std::atan2(p.x, p.z));
    const Color rock = Lerp(Rgb(0xB5724F), Rgb(0x66405E), p.y + 0.16f * ridge);
    return Lerp(Rgb(0x5DB84C), rock, SmoothStep(0.1f, 0.26f, p.y + 0.05f * ridge));
  };
  return MeshBuilder().Add(shapes::Lathe(profile, kSides), paint).Build();
}

MeshRef Lava() {
  const VertexPaint glow = HeightGradient(Rgb(0xFF2E12), 0.55f, Rgb(0xFF9A12), 1.06f);
  MeshBuilder lava;
  lava.Add(shapes::Torus(kCraterRadius * 0.92f, 0.05f, 24, 8), Rgb(0xFF9A2E), {.position = {0, 0.995f, 0}});
  lava.Add(shapes::Ellipsoid({kCraterRadius, 0.05f, kCraterRadius}, 12), Rgb(0xFFD84A),
           {.position = {0, 1.01f, 0}});
  constexpr std::array kReaches = {0.3f, 0.12f, 0.42f, 0.17f, 0.08f, 0.34f, 0.14f, 0.24f, 0.1f};
  for (size_t i = 0; i < kReaches.size(); ++i) {
    std::vector<shapes::TubePoint> tongue;
    for (int step = 0; step < 4; ++step) {
      const float radius = kCraterRadius + kReaches[i] * step / 3;
      const float yaw = 360.0f * i / kReaches.size() + 14 * kReaches[i] * std::sin(2.2f * step + i);
      tongue.push_back(
          {Heading(yaw) * radius + kUp * VolcanoFlank(radius), step == 0 ? 0.056f : 0.032f + 0.003f * step});
    }
    lava.Add(shapes::Tube(tongue, 6, 2), glow);
  }
  return lava.Build();
}

}  // namespace

float VolcanoFlank(float distance) {
  return std::pow(InverseLerp(kVolcanoSpread, kCraterRadius, distance), 1.7f);
}

Object& AddVolcano(Object& parent, Vec3 position, float height) {
  Object& volcano = parent.AddChild("Volcano").SetLocalPosition(position).SetLocalScale(height);
  static const MeshRef mountain = Mountain();
  static const MeshRef lava = Lava();
  volcano.Add<MeshView>(mountain, Material{.rim = 0.3f, .snow = 0.8f}).casts_shadow = false;
  volcano.Add<MeshView>(lava, Material{.shading = Shading::kUnlit}).casts_shadow = false;

  ParticleRecipe smoke = EffectRecipe(Effect::kSmoke);
  smoke.rate = 1.3f;
  smoke.life = {7, 9};
  smoke.speed = {0.3f, 0.4f};
  smoke.acceleration = Vec3(0.025f, 0, 0);
  smoke.spin = {-8, 8};
  volcano.AddChild("Smoke").SetLocalPosition({0, 1.06f, 0}).SetLocalScale(0.3f).Add<Particles>(smoke);
  return volcano;
}

}  // namespace art
