/*
 * Recipes for trees, the cactus, the bush and the cloud, and the helpers they share. Palms, tree
 * ferns and cycads set rosettes of leaves on a ringed trunk; round trees and bushes are heaps of
 * puffs, with fruit or blossom on some variants; conifers stack turned skirts. A recipe works in
 * units of about the plant's height, takes its colours by variant, and drops parts as detail
 * falls. Shapes that need bending or softer normals are built apart first and then appended to the
 * shared mesh.
 */
#include <cmath>

#include "art/landscape/plant_parts.h"

namespace art {

using namespace platform;

namespace {

const Color kBarkDark = Rgb(0x8A5A3A);
const Color kBarkLight = Rgb(0xC08A55);

// A trunk of stacked cups that leans over by `lean` at its top.
void AddRingedTrunk(Growth& growth, float height, float foot, float neck, float lean, Color dark,
                    Color light) {
  const int rings = growth.ByDetail(9, 6, 2);
  const float flare = growth.detail == Detail::kFar ? 1 : 1.2f;
  // Starts a little below the ground, so that no gap shows under the foot.
  std::vector<Vec2> profile = {{foot * 1.35f, -0.05f}};
  for (int i = 0; i < rings; ++i) {
    const float radius = Lerp(foot, neck, static_cast<float>(i) / rings);
    if (growth.detail != Detail::kFar) profile.push_back({radius * 0.92f, height * (i + 0.12f) / rings});
    // Each cup widens to a rim and the next starts narrower. With 9 rings and a height of 0.9, the
    // first runs from 0.012 to 0.095 and the second starts at 0.112.
    profile.push_back({radius * flare, height * (i + 0.95f) / rings});
  }
  profile.push_back({0, height});
  const VertexPaint bands = [=](Vec3 position, Vec3) {
    // The fraction runs from dark at a cup's foot to light at its rim. The rim sits at 0.95
    // because at 1 the fraction would wrap to 0 and turn it dark.
    const float ring = position.y / height * rings;
    return Lerp(dark, light, ring - std::floor(ring));
  };
  MeshBuilder trunk;
  trunk.Add(shapes::Lathe(profile, growth.ByDetail(12, 6, 4)), bands).Warp([=](Vec3 p) {
    // The lean grows with the square of the height: a quarter of it halfway up, all of it at the
    // top. Callers therefore put the crown at x = `lean`.
    return p + Vec3(lean * (p.y / height) * (p.y / height), 0, 0);
  });
  growth.mesh.Append(trunk.Data());
}

constexpr float kPuffHeight = 0.88f;  // against its width

// One ball of foliage. The radius is the level one; the ball is flatter by kPuffHeight.
struct Puff {
  Vec3 centre;
  float radius;
};

// Leans every normal toward `way` of its vertex, so that a heap of balls is lit as one soft mass.
void AddSoftened(Growth& growth, MeshData data, const std::function<Vec3(Vec3)>& way) {
  // `data` is a copy, so the builder it came from is unchanged. The length of `way` sets its pull:
  // a unit vector counts as much as the normal itself.
  for (size_t i = 0; i < data.normals.size(); ++i)
    data.normals[i] = Normalized(data.normals[i] + way(data.positions[i]));
  growth.mesh.Append(data);
}

// Balls of foliage, darker toward `bottom`.
void AddPuffs(Growth& growth, const std::vector<Puff>& puffs, Color shade, Color lit, float bottom,
              float top) {
  MeshBuilder crown;
  for (const Puff& puff : puffs) {
    const VertexPaint paint = [=](Vec3 position, Vec3 normal) {
      // The paint sees the ball before it is placed, so the centre is added to get the height in
      // the crown.
      const float height = (puff.centre.y + position.y - bottom) / (top - bottom);
      // Facing down at `bottom` gives 0, pure shade; facing sideways halfway up gives 0.575.
      return Lerp(shade, lit, 0.65f * height + 0.25f + 0.25f * normal.y);
    };
    crown.Add(shapes::Ellipsoid(Vec3(1, kPuffHeight, 1) * puff.radius, growth.ByDetail(20, 10, 6)), paint,
              {.position = puff.centre});
  }
  // Normals spread from the point on the axis at `bottom`, as if the crown were one dome.
  AddSoftened(growth, crown.Data(), [=](Vec3 p) { return Normalized(p - bottom * kUp); });
}

// Fruit or blossom on the outer side of each puff.
void AddDots(Growth& growth, const std::vector<Puff>& puffs, Color color, float radius) {
  for (const Puff& puff : puffs) {
    // Close up, the three dots sit about 55 degrees apart round the outward side. Far away there
    // are none, so the zero sides passed to Sphere are never used.
    for (int i = 0; i < growth.ByDetail(3, 1, 0); ++i) {
      const float outward = glm::degrees(std::atan2(puff.centre.x, puff.centre.z));
      const Vec3 side = Heading(outward + (i - 1) * 55 + growth.random.Range(-20.0f, 20.0f));
      const Vec3 way = glm::normalize(side + Vec3(0, growth.random.Range(-0.2f, 0.7f), 0));
      growth.mesh.Add(shapes::Sphere(radius, growth.ByDetail(10, 6, 0)), color,
                      {.position = puff.centre + way * puff.radius * 0.96f});
    }
  }
}

// Flowers of five petals that lie on the puffs.
void AddBlossom(Growth& growth, const std::vector<Puff>& puffs) {
  constexpr float kRadius = 0.036f;
  constexpr int kPetals = 5;
  MeshBuilder flower;
  // The number of sides is a multiple of the petals, so that all five come out alike.
  flower
      .Add(shapes::Disc(kRadius, kPetals * growth.ByDetail(5, 2, 1)),
           [](Vec3 p, Vec3) { return IsZero(p) ? Rgb(0xFFC93C) : kWhite; })
      .Warp([](Vec3 p) {
        // Half the angle times five gives five peaks in a full turn. The radius stays whole at a
        // petal's tip and falls to 0.55 between two.
        return p * (0.55f + 0.45f * std::abs(std::cos(kPetals * std::atan2(p.x, p.z) / 2)));
      });
  for (const Puff& puff : puffs) {
    for (int i = 0; i < growth.ByDetail(8, 3, 0); ++i) {
      const float outward = Degrees(std::atan2(puff.centre.x, puff.centre.z));
      // Even flowers tilt to just below the puff's middle and odd ones sit on its shoulder. The
      // random part averages -45, so the three of the near level fall at about -45, 0 and 45
      // degrees from outward, while the eight close up go all round.
      const Vec3 turn(i % 2 ? 55 : 92, outward + 45 * i + growth.random.Range(-55.0f, -35.0f), 0);
      growth.mesh.Append(
          flower.Data(),
          {.position = puff.centre + Euler(turn) * kUp * Vec3(1, kPuffHeight, 1) * puff.radius * 1.02f,
           .euler = turn});
    }
  }
}

// Puffs at even angles round the axis, each shifted up or down by at most a fifth of `radius` and
// sized within 12 percent of it.
std::vector<Puff> PuffRing(Growth& growth, int count, float spread, float height, float radius) {
  std::vector<Puff> puffs;
  for (int i = 0; i < count; ++i) {
    const Vec3 centre = Heading(360.0f * i / count) * spread + Vec3(0, height, 0);
    // Braces evaluate left to right, so the height is drawn before the size and the same seed
    // gives the same crown with any compiler.
    puffs.push_back({centre + Vec3(0, radius * growth.random.Range(-0.2f, 0.2f), 0),
                     radius * growth.random.Range(0.88f, 1.12f)});
  }
  return puffs;
}

}  // namespace

void GrowPalm(Growth& growth) {
  // Variants lean from 0.06 to 0.21.
  const float lean = 0.06f + 0.05f * growth.variant;
  const Vec3 crown(lean, 0.82f, 0);
  AddRingedTrunk(growth, crown.y, 0.05f, 0.033f, lean, Rgb(0xA06E42), Rgb(0xDDB078));
  Leaf frond{.length = 0.52f,
             .width = 0.19f,
             .rise = 28,
             .curl = 105,
             .notch = growth.detail == Detail::kClose ? 0.3f : 0,
             .segments = growth.ByDetail(16, 5, 3),
             .base = growth.ByVariant({0x23914A, 0x2F9B3F, 0x1E8F5A, 0x3C9F3A}),
             .tip = growth.ByVariant({0x6FD650, 0x8FDE4A, 0x56D06E, 0xA6E04E})};
  AddRosette(growth, frond, growth.ByDetail(7, 7, 6), crown);
  if (growth.detail == Detail::kFar) return;
  frond.length = 0.4f;
  frond.rise = 66;
  frond.base = Lerp(frond.base, frond.tip, 0.3f);
  // A second tier, shorter, steeper and paler. The lower fronds are about 51 degrees apart, so
  // starting at 25 puts the first of these near a gap.
  AddRosette(growth, frond, 5, crown, 25);
  for (int i = 0; i < 3; ++i) {
    growth.mesh.Add(shapes::Sphere(0.04f, growth.ByDetail(12, 6, 0)), TopLit(Rgb(0x6B4226), Rgb(0xA8703F)),
                    {.position = crown + Heading(120.0f * i) * 0.052f - Vec3(0, 0.04f, 0)});
  }
}

void GrowConifer(Growth& growth) {
  growth.mesh.Add(
      shapes::Lathe({{0.07f, -0.05f}, {0.045f, 0.08f}, {0.04f, 0.25f}}, growth.ByDetail(10, 6, 4)),
      kBarkDark);
  const Color shade = growth.ByVariant({0x17744E, 0x1F7F45, 0x1B7468, 0x2E8440});
  const Color lit = growth.ByVariant({0x4CC276, 0x66C95A, 0x55C4A0, 0x8AD152});
  const int tiers = growth.ByDetail(4, 4, 3);
  for (int i = 0; i < tiers; ++i) {
    // There are at least three tiers, so the divisor is never zero.
    const float up = static_cast<float>(i) / (tiers - 1);
    const float r = Lerp(0.3f, 0.13f, up);
    const float h = Lerp(0.38f, 0.28f, up);
    // A plain cone for the distance; nearer levels replace it with a skirt that flares, then draws
    // in to the tip.
    std::vector<Vec2> profile = {{0, 0.02f}, {r, 0.02f}, {0, h}};
    if (growth.detail != Detail::kFar) {
      profile = {{0, 0.03f}, {r * 0.88f, 0}, {r, 0.04f}, {r * 0.5f, h * 0.48f}, {r * 0.14f, h * 0.94f},
                 {0, h}};
    }
    MeshBuilder tier;
    tier.Add(shapes::Lathe(profile, growth.ByDetail(32, 10, 6)), [=](Vec3 position, Vec3 normal) {
      const float rim = std::hypot(position.x, position.z) / r;
      // Undersides are plain shade. Elsewhere the rim is lighter than the inside, and upper tiers
      // are lighter throughout.
      return normal.y < -0.3f ? shade : Lerp(shade, lit, std::max(rim * 0.85f, up * up) + 0.15f * up);
    });
    // Eight waves need the 32 sides of the close level, four to a wave; with 10 sides they would
    // turn into uneven jags. The shift shrinks to nothing at the axis, so the tip stays put.
    if (growth.detail == Detail::kClose) {
      tier.Warp([=](Vec3 p) {  // a scalloped hem
        return p + Vec3(0, 0.016f * std::cos(8 * std::atan2(p.x, p.z)) * std::hypot(p.x, p.z) / r, 0);
      });
    }
    // The top tier starts at 0.72 and is 0.28 tall, so the tree ends at 1. The turn keeps the hems
    // from lining up.
    growth.mesh.Append(tier.Data(), {.position = {0, Lerp(0.15f, 0.72f, up), 0}, .euler = {0, 23.0f * i, 0}});
  }
}

void GrowRoundTree(Growth& growth) {
  std::vector<Puff> puffs = PuffRing(growth, growth.ByDetail(5, 4, 3), 0.2f, 0.56f, 0.21f);
  // This puff fills the middle of the ring and makes the top: 0.76 + 0.26 * 0.88 is about 0.99.
  puffs.push_back({{0.01f, 0.76f, 0}, 0.26f});
  const std::vector<Vec2> trunk = {{0.12f, -0.04f}, {0.066f, 0.07f}, {0.05f, 0.28f}, {0.08f, 0.5f}};
  growth.mesh.Add(shapes::Lathe(trunk, growth.ByDetail(14, 7, 4)),
                  HeightGradient(kBarkLight, 0, kBarkDark, 0.45f));
  AddPuffs(growth, puffs, growth.ByVariant({0x2A9147, 0x36993C, 0xE86FA4, 0xE8792B}),
           growth.ByVariant({0x86DB54, 0xA5E052, 0xFFCBE0, 0xFFD64F}), 0.38f, 1);
  if (growth.variant == 1) AddDots(growth, puffs, Rgb(0xF2453D), 0.034f);
  if (growth.variant == 2) AddBlossom(growth, puffs);
}

void GrowTreeFern(Growth& growth) {
  const float lean = 0.03f * growth.variant;
  const Vec3 crown(lean, 0.68f, 0);
  AddRingedTrunk(growth, crown.y, 0.06f, 0.05f, lean, Rgb(0x6E4630), Rgb(0xA5714A));
  Leaf frond{.length = 0.62f,
             .width = 0.2f,
             .rise = 42,
             .curl = 85,
             .notch = growth.detail == Detail::kFar ? 0 : 0.5f,
             .fold = 0.15f,
             .segments = growth.ByDetail(20, 10, 3),
             .base = growth.ByVariant({0x2C9440, 0x12735A, 0x3F9C35, 0x27904F}),
             .tip = growth.ByVariant({0x9BE55A, 0x35B88A, 0xC0E85A, 0x7FDD62})};
  AddRosette(growth, frond, growth.ByDetail(10, 8, 6), crown);
  frond.length = 0.42f;
  frond.rise = 74;
  frond.segments = growth.ByDetail(14, 6, 2);
  // At the far level the count is 0, and AddRosette then adds nothing and never divides by it.
  AddRosette(growth, frond, growth.ByDetail(5, 3, 0), crown, 18);
}

void GrowCycad(Growth& growth) {
  const Vec3 crown(0, 0.4f, 0);
  AddRingedTrunk(growth, crown.y, 0.17f, 0.13f, 0, Rgb(0x93602F), Rgb(0xD9A555));
  // The negative fold lifts the edges above the rib, so the frond is a trough rather than a roof.
  Leaf frond{.length = 0.78f,
             .width = 0.22f,
             .rise = 38,
             .curl = 62,
             .notch = growth.detail == Detail::kClose ? 0.45f : 0,
             .fold = -0.2f,
             .segments = growth.ByDetail(18, 4, 2),
             .base = growth.ByVariant({0x17804A, 0x1F8A62, 0x2B8C3A, 0x1C7F55}),
             .tip = growth.ByVariant({0x56C95E, 0x5FD3A0, 0x8DD64C, 0x4CC777})};
  AddRosette(growth, frond, growth.ByDetail(9, 8, 6), crown);
  frond.length = 0.66f;
  frond.rise = 70;
  AddRosette(growth, frond, growth.ByDetail(6, 5, 0), crown, 20);
  growth.mesh.Add(shapes::Ellipsoid({0.09f, 0.16f, 0.09f}, growth.ByDetail(12, 6, 4)),
                  TopLit(Rgb(0xF0702A), Rgb(0xFFC83D)), {.position = crown + Vec3(0, 0.12f, 0)});
}

void GrowCactus(Growth& growth) {
  const Color dark = growth.ByVariant({0x2F9A5C, 0x3AA04A, 0x2A9673, 0x4BA548});
  const VertexPaint skin = HeightGradient(dark, 0, Lerp(dark, Rgb(0xB8EE7A), 0.55f), 1);
  const int sides = growth.ByDetail(14, 7, 4);
  // The round cap ends at 0.86 + 0.125 = 0.985, just under the flowers at 0.99.
  growth.mesh.Add(shapes::Capsule({0, 0, 0}, {0, 0.86f, 0}, 0.115f, 0.125f, sides), skin);
  for (const float side : {-1.0f, 1.0f}) {
    const float y = growth.random.Range(0.28f, 0.5f);
    // Out from the axis, then up at an elbow. The highest arm starts at 0.5 and ends near 0.86,
    // below the top of the stem.
    const std::vector<shapes::TubePoint> arm = {
        {{0, y, 0}, 0.07f}, {{side * 0.24f, y + 0.04f, 0}, 0.075f}, {{side * 0.29f, y + 0.28f, 0}, 0.08f}};
    growth.mesh.Add(shapes::Tube(arm, sides, growth.ByDetail(5, 2, 1)), skin);
  }
  const Color petal = growth.ByVariant({0xFF6FA5, 0xFFD23F, 0xFF7A4D, 0xFFFFFF});
  for (int i = 0; i < growth.ByDetail(5, 3, 0); ++i) {
    growth.mesh.Add(shapes::Sphere(0.04f, growth.ByDetail(8, 4, 0)), petal,
                    {.position = Heading(360.0f * i / growth.ByDetail(5, 3, 1)) * 0.04f + Vec3(0, 0.99f, 0)});
  }
}

void GrowBush(Growth& growth) {
  std::vector<Puff> puffs = PuffRing(growth, growth.ByDetail(5, 4, 3), 0.42f, 0.26f, 0.42f);
  puffs.push_back({{0, 0.52f, 0}, 0.52f});
  AddPuffs(growth, puffs, growth.ByVariant({0x258A45, 0x1F8750, 0x35953A, 0x23895C}),
           growth.ByVariant({0x7FD653, 0x62CF66, 0xA3DE50, 0x66D488}), 0, 1);
  // Variant 0 has no dots, so the first colour is never used.
  if (growth.variant > 0) AddDots(growth, puffs, growth.ByVariant({0, 0xF2454F, 0xFFF3F0, 0xFF8CC0}), 0.07f);
}

void GrowCloud(Growth& growth) {
  MeshBuilder cloud;
  const int count = 4 + growth.variant % 2;
  for (int i = 0; i < count; ++i) {
    // Runs from -1 to 1; with four balls, -1, -0.33, 0.33 and 1. Balls shrink from the middle
    // toward both ends.
    const float across = 2.0f * i / (count - 1) - 1;
    const float radius = (0.22f - 0.1f * std::abs(across)) * growth.random.Range(0.85f, 1.15f);
    const Vec3 centre(0.37f * across, radius * 0.45f, growth.random.Range(-0.07f, 0.07f));
    cloud.Add(shapes::Ellipsoid(Vec3(1.1f, 0.9f, 1.1f) * radius, growth.ByDetail(24, 16, 8)),
              TopLit(Rgb(0xD9E6F7), Rgb(0xFFFFFF)), {.position = centre});
  }
  // What hangs below zero is pressed to about a third, which gives the cloud its flat base.
  cloud.Warp([](Vec3 p) { return Vec3(p.x, p.y < 0 ? p.y * 0.35f : p.y, p.z); });
  // An upward pull of 1.3 outweighs a unit normal, so even undersides end up facing the sky.
  AddSoftened(growth, cloud.Data(), [](Vec3) { return 1.3f * kUp; });
}

}  // namespace art
