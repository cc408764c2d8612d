/*
 * Models a volcano one unit high and scales it to the height asked for. VolcanoFlank gives the
 * slope that both meshes follow: Mountain turns it into a lathe, and Lava lays a sheet over it
 * whose lower edge comes from LavaHem. AddVolcano builds the two meshes once, shares them between
 * all volcanoes and adds a smoke child above the crater.
 */
#include "art/landscape/volcano.h"

#include "art/effects/effects.h"
#include "art/landscape/plant_parts.h"
#include "platform/render/mesh_view.h"

namespace art {

using namespace platform;

namespace {

constexpr float kCraterRadius = 0.24f;
// Eight sides for each of the seven ridges painted below.
constexpr int kSides = 56;

MeshRef Mountain() {
  constexpr int kRings = 12;
  // The foot starts below the ground, so its edge is buried. It stands in for ring 0, which is why
  // the loop starts at 1.
  std::vector<Vec2> profile = {{kVolcanoSpread, -0.06f}};
  for (int i = 1; i <= kRings; ++i) {
    const float radius = Lerp(kVolcanoSpread, kCraterRadius, static_cast<float>(i) / kRings);
    // The lift of 0.012 keeps the mountain just above ground that was raised by VolcanoFlank
    // itself.
    profile.emplace_back(radius, VolcanoFlank(radius) + 0.012f);
  }
  profile.emplace_back(0, 1);
  const VertexPaint paint = [](Vec3 p, Vec3) {
    const float ridge = std::sin(7 * std::atan2(p.x, p.z));
    const Color rock = Lerp(Rgb(0xC9835A), Rgb(0x7A4A72), p.y + 0.24f * ridge);
    return Lerp(Rgb(0x5DB84C), rock, SmoothStep(0.1f, 0.26f, p.y + 0.05f * ridge));
  };
  return MeshBuilder().Add(shapes::Lathe(profile, kSides), paint).Build();
}

// The lower edge of the lava all round, as the yaw and the distance from the axis: a row of round drips.
std::vector<Vec2> LavaHem() {
  constexpr std::array kReaches = {0.26f, 0.13f, 0.36f, 0.17f, 0.11f, 0.3f, 0.14f, 0.22f, 0.12f};
  constexpr float kPitch = 360.0f / kReaches.size(), kCollar = kCraterRadius + 0.035f;
  constexpr float kDripRadius = 0.06f, kBend = 0.032f;
  constexpr int kTipSteps = 8, kBaySteps = 5;
  // Half a drip's width as an angle, which narrows with distance so that drips are equally wide: a
  // reach of 0.26 gives 0.06 / 0.5 = 0.12 radians, or about 6.9 degrees. The modulo lets the last
  // drip ask for its neighbour, the first.
  const auto half_width = [&](size_t drip) {
    return Degrees(kDripRadius / (kCraterRadius + kReaches[drip % kReaches.size()]));
  };
  std::vector<Vec2> hem;
  for (size_t i = 0; i < kReaches.size(); ++i) {
    const float yaw = kPitch * i, tip = kCraterRadius + kReaches[i];
    for (int step = 0; step <= kTipSteps; ++step) {
      const float turn = kPi * step / kTipSteps;
      hem.emplace_back(yaw - half_width(i) * std::cos(turn), tip + kBend * (std::sin(turn) - 1));
    }
    const float from = yaw + half_width(i), to = yaw + kPitch - half_width(i + 1);
    for (int step = 0; step <= kBaySteps; ++step) {
      const float turn = kPi * step / kBaySteps;
      // The factor runs from 0.03 to 0.99, not 0 to 1, so a bay never repeats the yaw of a drip's
      // edge and the yaw keeps rising all round.
      hem.emplace_back(Lerp(from, to, 0.51f - 0.48f * std::cos(turn)),
                       kCollar + kBend * (1 - std::sin(turn)));
    }
  }
  return hem;
}

// Poured over the top like icing: hottest in the crater, and darker along its thick edge.
MeshRef Lava() {
  constexpr float kThickness = 0.04f;
  constexpr uint32_t kRows = 6;
  const auto heat = [](float radius) {
    return Lerp(Rgb(0xFFB627), Rgb(0xFF5A24), InverseLerp(kCraterRadius, kCraterRadius + 0.2f, radius));
  };
  const std::vector<Vec2> hem = LavaHem();
  MeshData lava;
  for (uint32_t column = 0; column < hem.size(); ++column) {
    const float reach = hem[column].y, middle = (kCraterRadius + reach) / 2;
    // Six points from the axis out to the hem. The last dips to 0.005 above the flank, under the
    // mountain's lift of 0.012, so no gap shows below the edge.
    const std::array<std::pair<Vec2, Color>, kRows> profile = {
        {{{0, 1.07f}, Rgb(0xFFF3A0)},
         {{kCraterRadius * 0.85f, 1.055f}, Rgb(0xFFE04F)},
         {{kCraterRadius + 0.015f, 1.015f}, heat(kCraterRadius)},
         {{middle + 0.015f, VolcanoFlank(middle) + kThickness / 2}, heat(middle)},
         {{reach + 0.012f, VolcanoFlank(reach) + kThickness / 2}, heat(reach)},
         {{reach + 0.012f, VolcanoFlank(reach + 0.012f) + 0.005f}, Rgb(0xD8302A)}}};
    for (const auto& [point, color] : profile) {
      lava.positions.push_back(Heading(hem[column].x) * point.x + kUp * point.y);
      lava.normals.push_back(kUp);
      lava.colors.push_back(color);
    }
    // The last column joins up with the first.
    const uint32_t here = column * kRows, next = (column + 1) % hem.size() * kRows;
    for (uint32_t row = 0; row + 1 < kRows; ++row) {
      lava.indices.insert(lava.indices.end(), {here + row, here + row + 1, next + row + 1});
      // Row 0 of all columns is the same point on the axis, so one triangle is enough there; a
      // second would have no area.
      if (row > 0) lava.indices.insert(lava.indices.end(), {here + row, next + row + 1, next + row});
    }
  }
  return Mesh::Make(std::move(lava));
}

}  // namespace

float VolcanoFlank(float distance) {
  // 1 at the crater's rim and 0 at the foot. The power makes it gentle below and steep above:
  // halfway out, at 0.795, the flank is only about 0.31 high.
  return std::pow(InverseLerp(kVolcanoSpread, kCraterRadius, distance), 1.7f);
}

Object& AddVolcano(Object& parent, Vec3 position, float height) {
  Object& volcano = parent.AddChild("Volcano").SetLocalPosition(position).SetLocalScale(height);
  static const MeshRef mountain = Mountain();
  static const MeshRef lava = Lava();
  volcano.Add<MeshView>(mountain, Material{.rim = 0.3f, .snow = 0.8f}).casts_shadow = false;
  volcano.Add<MeshView>(lava, Material{.shading = Shading::kUnlit}).casts_shadow = false;

  // A copy of the stock recipe, so these changes stay with the volcano.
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
