/*
 * Builds small plants and stones from lathes, ellipsoids, tubes and leaves. Each Grow function
 * adds its shapes to `growth.mesh`, with counts and face numbers taken from ByDetail, where a
 * count of 0 drops a part at that level of detail. Where a plant varies in colour, ByVariant picks
 * from a row of four. Blooms and toadstools are first put together around the origin in a
 * MeshBuilder of their own, then appended with a single placement, so their parts can be shaped
 * and tilted as one.
 */
#include <cmath>

#include "art/landscape/plant_parts.h"

namespace art {

using namespace platform;

namespace {

const Color kStalk = Rgb(0x3FA845);

// A flat-faced spike with `sides` faces.
MeshData Facets(float radius, float height, int sides) {
  const MeshData smooth = shapes::Lathe({{radius * 0.7f, 0}, {radius, height * 0.72f}, {0, height}}, sides);
  MeshData flat;
  // Every index gets a vertex of its own, so no two triangles share one and SmoothNormals has no
  // neighbours to average: each triangle keeps its own flat normal.
  for (const uint32_t index : smooth.indices) {
    flat.indices.push_back(static_cast<uint32_t>(flat.positions.size()));
    flat.positions.push_back(smooth.positions[index]);
  }
  flat.normals = SmoothNormals(flat);
  return flat;
}

void AddToadstool(Growth& growth, const Placement& placement) {
  const int sides = growth.ByDetail(18, 8, 5);
  const Color cap = growth.ByVariant({0xF0453C, 0xFF9433, 0xA772F0, 0x45B4F0});
  MeshBuilder toadstool;
  toadstool.Add(shapes::Lathe({{0.16f, -0.03f}, {0.18f, 0.12f}, {0.12f, 0.6f}}, sides), Rgb(0xFFF1D6));
  // Only faces that point well downwards, with a normal.y below -0.6, take the pale colour of the
  // underside; the rest of the profile takes the cap's colour.
  toadstool.Add(
      shapes::Lathe({{0, 0.58f}, {0.42f, 0.54f}, {0.5f, 0.63f}, {0.41f, 0.82f}, {0.22f, 0.96f}, {0, 1}},
                    sides),
      [=](Vec3, Vec3 normal) { return normal.y < -0.6f ? Rgb(0xF7DDB5) : cap; });
  // Spots alternate between a low ring (radius 0.42, height 0.78) and a high one (0.25, 0.93).
  // Both lie close to the cap's outline above, so a change to that profile means moving them too.
  // With 8 spots the yaw steps by 45 degrees; with 0 the loop never runs, and the divisor of 1 is
  // not reached.
  for (int i = 0; i < growth.ByDetail(8, 4, 0); ++i) {
    const bool low = i % 2 == 0;
    const float yaw = 360.0f * i / growth.ByDetail(8, 4, 1);
    toadstool.Add(shapes::Ellipsoid({0.08f, 0.025f, 0.08f}, growth.ByDetail(10, 5, 0)), Rgb(0xFFFDF5),
                  {.position = Heading(yaw) * (low ? 0.42f : 0.25f) + Vec3(0, low ? 0.78f : 0.93f, 0),
                   .euler = {low ? 58 : 30, yaw, 0}});
  }
  growth.mesh.Append(toadstool.Data(), placement);
}

}  // namespace

void GrowFern(Growth& growth) {
  Leaf frond{.length = 1.35f,
             .width = 0.42f,
             .rise = 58,
             .curl = 95,
             .notch = growth.detail == Detail::kFar ? 0 : 0.5f,
             .fold = 0.15f,
             .segments = growth.ByDetail(18, 8, 3),
             .base = growth.ByVariant({0x24893F, 0x1C8A5E, 0x3A9635, 0x7A4FB0}),
             .tip = growth.ByVariant({0x86DF55, 0x5FDB96, 0xBCE655, 0xF58FC4})};
  AddRosette(growth, frond, growth.ByDetail(7, 5, 5), Vec3(0));
  // The same leaf is altered and used again for an inner ring of shorter, steeper fronds. It must
  // come after the first rosette, which uses the earlier values.
  frond.length = 1.1f;
  frond.rise = 84;
  frond.curl = 65;
  frond.segments = growth.ByDetail(14, 6, 2);
  AddRosette(growth, frond, growth.ByDetail(4, 2, 0), Vec3(0), 30);
}

void GrowFlower(Growth& growth) {
  const Vec3 head(0, 0.74f, -0.06f);
  const Color petal = growth.ByVariant({0xFF6FA8, 0xFFD93B, 0xFFFFFF, 0xA98BFF});
  const Color eye = growth.ByVariant({0xFFE04A, 0xF5832A, 0xFFC62E, 0xFFF0A0});
  constexpr int kPetals = 6;
  MeshBuilder bloom;
  if (growth.detail == Detail::kClose) {
    growth.mesh.Add(shapes::Tube({{Vec3(0), 0.022f}, {{0, 0.4f, 0.02f}, 0.02f}, {head, 0.02f}}, 6, 3),
                    kStalk);
    for (int i = 0; i < kPetals; ++i) {
      const float yaw = 360.0f * i / kPetals;
      bloom.Add(shapes::Ellipsoid({0.085f, 0.03f, 0.125f}, 10), petal,
                {.position = Heading(yaw) * 0.17f + Vec3(0, 0.02f, 0), .euler = {-14, yaw, 0}});
    }
  } else {
    // The cheap stalk is straight, and leans so that its top still meets the bloom: 0.74 *
    // sin(-4.5 degrees) is about -0.058, close to the head's z of -0.06.
    growth.mesh.Add(shapes::Lathe({{0.025f, 0}, {0.02f, head.y}}, 3), kStalk, {.euler = {-4.5f, 0, 0}});
    // The warp scales each point by 0.64 to 1.04, six times round, which cuts petals into a disc.
    // With 18 sides the rim points fall at three phases of each wave and show the petals; with 6
    // they all share one phase, so the outline stays a plain hexagon. The side count must remain a
    // multiple of kPetals for the petals to be alike.
    bloom.Add(shapes::Disc(0.3f, kPetals * growth.ByDetail(0, 3, 1)), petal).Warp([](Vec3 p) {
      return p * (0.84f + 0.2f * std::cos(kPetals * std::atan2(p.x, p.z) + 3.14159f));
    });
  }
  // Added after the warp, so the eye keeps its round shape.
  bloom.Add(shapes::Ellipsoid({0.09f, 0.06f, 0.09f}, growth.ByDetail(10, 5, 4)), eye,
            {.position = {0, 0.03f, 0}});
  growth.mesh.Append(bloom.Data(), {.position = head, .euler = {-38, 0, 0}, .scale = Vec3(1.2f)});
  const Leaf leaf{.length = 0.45f,
                  .width = 0.2f,
                  .rise = 55,
                  .curl = 60,
                  .segments = growth.ByDetail(6, 2, 2),
                  .base = kStalk,
                  .tip = Rgb(0x7FD955)};
  AddRosette(growth, leaf, growth.ByDetail(3, 2, 0), Vec3(0));
}

void GrowGrass(Growth& growth) {
  Leaf blade{.length = 0.95f,
             .width = 0.3f,
             .rise = 68,
             .curl = 55,
             .fold = 0.12f,
             .segments = growth.ByDetail(5, 3, 2),
             .base = growth.ByVariant({0x3AA23E, 0x35A048, 0x4FAA38, 0xC79A45}),
             .tip = growth.ByVariant({0xA5E660, 0x86E070, 0xCBEA62, 0xF7DF84})};
  AddRosette(growth, blade, growth.ByDetail(6, 5, 3), Vec3(0));
  // A few taller, nearly upright blades fill the middle of the tuft; at the lowest detail their
  // count is 0.
  blade.length = 1.1f;
  blade.rise = 88;
  blade.curl = 30;
  AddRosette(growth, blade, growth.ByDetail(3, 1, 0), Vec3(0), 40);
}

void GrowReeds(Growth& growth) {
  const Leaf blade{.length = 0.85f,
                   .width = 0.08f,
                   .rise = 82,
                   .curl = 40,
                   .segments = growth.ByDetail(6, 3, 2),
                   .base = Rgb(0x35994A),
                   .tip = Rgb(0xA0DE5E)};
  AddRosette(growth, blade, growth.ByDetail(8, 5, 3), Vec3(0));
  for (int i = 0; i < growth.ByDetail(3, 2, 1); ++i) {
    // The stalk and its brown head share one placement, so they stay together as it leans.
    // Successive reeds turn by 130 degrees and shrink to 1, 0.86 and 0.72 of full size.
    const Placement lean{.euler = {7, 130.0f * i, 0}, .scale = Vec3(1 - 0.14f * i)};
    growth.mesh.Add(shapes::Lathe({{0.012f, 0}, {0.008f, 1.03f}}, 3), kStalk, lean);
    growth.mesh.Add(shapes::Capsule({0, 0.78f, 0}, {0, 0.94f, 0}, 0.035f, 0.035f, growth.ByDetail(10, 4, 4)),
                    Rgb(0x9A5F35), lean);
  }
}

void GrowMushroom(Growth& growth) {
  AddToadstool(growth, {});
  if (growth.detail != Detail::kClose) return;
  // The small companion uses the same variant, so both caps have the same colour.
  AddToadstool(growth, {.position = {0.45f, 0, -0.2f}, .euler = {0, 0, -16}, .scale = Vec3(0.5f)});
}

void GrowRock(Growth& growth) {
  const Color shade = growth.ByVariant({0x848A9C, 0x8E8CA3, 0xC2683F, 0x51495F});
  const Color lit = growth.ByVariant({0xC5C8D0, 0xDAD6DE, 0xF5B377, 0x8C8199});
  const bool mossy = growth.variant == 0;
  // The stone's blend factor runs from 0.45 on upright sides to 1 on top. For moss, with normal.x
  // at 0, the factor passes 0 at a normal.y of 0.62 and 1 at about 0.79, which keeps it to the
  // upper faces.
  const VertexPaint paint = [=](Vec3, Vec3 normal) {
    const Color stone = Lerp(shade, lit, 0.45f + 0.55f * normal.y);
    return mossy ? Lerp(stone, Rgb(0x7CCB52), (normal.y + 0.15f * normal.x - 0.62f) * 6) : stone;
  };
  const int sides = growth.ByDetail(20, 9, 6);
  growth.mesh.Add(shapes::Ellipsoid({0.78f, 0.68f, 0.64f}, sides), paint, {.position = {0, 0.3f, 0}});
  if (growth.detail != Detail::kFar) {
    growth.mesh.Add(shapes::Ellipsoid({0.42f, 0.36f, 0.4f}, sides * 3 / 4), paint,
                    {.position = {0.68f, 0.1f, -0.3f}});
  }
  // One random number is drawn whatever the detail, so the same random state gives the same bumps
  // at each level. The warp runs after both stones are added and moves them through one field, by
  // at most 0.07 along each axis.
  const float phase = growth.random.Range(0.0f, 6.0f);
  growth.mesh.Warp([=](Vec3 p) {
    return p + 0.07f * Vec3(std::sin(4.3f * p.y + 3 * p.z + phase), std::sin(3.7f * p.x + 2 * phase),
                            std::sin(4.1f * p.x + 2.5f * p.y - phase));
  });
}

void GrowCrystal(Growth& growth) {
  const Color deep = growth.ByVariant({0x8B5BE8, 0x25A8E0, 0xF0569E, 0x22BF98});
  const VertexPaint paint = HeightGradient(deep, 0, Lerp(deep, Rgb(0xFFFFFF), 0.65f), 1);
  growth.mesh.Add(Facets(0.17f, 1.05f, 6), paint, {.position = {0, -0.05f, 0}, .euler = {5, 0, 0}});
  // Steps of 137 degrees keep the side crystals from lining up: 0, 137, 274, 51, 188. The braces
  // fix the order of the random draws, tilt before scale, so a lower count yields the first few
  // crystals of a higher one from the same random state.
  for (int i = 0; i < growth.ByDetail(5, 4, 2); ++i) {
    const float yaw = 137.0f * i;
    growth.mesh.Add(Facets(0.2f, 1, 5), paint,
                    {.position = Heading(yaw) * 0.12f - Vec3(0, 0.06f, 0),
                     .euler = {growth.random.Range(22.0f, 42.0f), yaw, 0},
                     .scale = Vec3(growth.random.Range(0.45f, 0.72f))});
  }
}

}  // namespace art
