/*
 * Recipes for what grows under water. Each one picks its colours by variant, lowers its counts of
 * parts and sides by detail, and appends to the mesh in the Growth it is given. Coral branches by
 * recursion, fan coral and kelp are made of bent leaves, and sponges and starfish of turned or
 * rounded solids.
 */
#include <cmath>

#include "art/landscape/plant_parts.h"

namespace art {

using namespace platform;

namespace {

// `forks` is the number of levels still to come. From 2, the stem splits in three and those in
// two, so 1 + 3 + 6 = 10 capsules; from 1, there are 3.
void AddBranch(Growth& growth, Vec3 from, Vec3 way, float length, float radius, int forks,
               const VertexPaint& paint) {
  const Vec3 to = from + way * length;
  growth.mesh.Add(shapes::Capsule(from, to, radius, radius * 0.85f, growth.ByDetail(8, 4, 4)), paint);
  if (forks == 0) return;
  const float yaw = growth.random.Range(0.0f, 360.0f);
  const int count = forks == 2 ? 3 : 2;
  for (int i = 0; i < count; ++i) {
    // The upward share keeps side branches climbing, and normalizing keeps `length` true whatever
    // the mix.
    const Vec3 out = glm::normalize(way + Heading(yaw + 360.0f * i / count) * 0.85f + Vec3(0, 0.25f, 0));
    AddBranch(growth, to, out, length * growth.random.Range(0.9f, 1.2f), radius * 0.85f, forks - 1, paint);
  }
}

}  // namespace

void GrowCoral(Growth& growth) {
  const Color deep = growth.ByVariant({0xF04F7C, 0xFF7A38, 0xA35FE8, 0xF5BC25});
  const VertexPaint paint = HeightGradient(deep, 0.2f, Lerp(deep, Rgb(0xFFF3E8), 0.55f), 1);
  const bool far = growth.detail == Detail::kFar;
  AddBranch(growth, Vec3(0), {0, 1, 0}, far ? 0.42f : 0.3f, far ? 0.13f : 0.1f, far ? 1 : 2, paint);
}

void GrowFanCoral(Growth& growth) {
  const Color deep = growth.ByVariant({0xC24BD1, 0xF5525C, 0xFF9838, 0x4F7FF0});
  const Leaf lobe{.length = 1,
                  .width = 0.36f,
                  .rise = 95,
                  .curl = 22,
                  .fold = 0.12f,
                  .segments = growth.ByDetail(10, 5, 3),
                  .base = deep,
                  .tip = Lerp(deep, Rgb(0xFFE9F2), 0.55f)};
  // Seven lobes fan out from -57 to 57 degrees, the outer ones down to 0.79 of full size. The
  // small steps in z keep overlapping lobes out of one plane, where they would flicker.
  for (int i = -3; i <= 3; ++i) {
    growth.mesh.Append(LeafShape(lobe), {.position = {0, 0, 0.015f * std::abs(i)},
                                         .euler = {0, 0, 19.0f * i},
                                         .scale = Vec3(1 - 0.07f * std::abs(i))});
  }
}

void GrowTubeSponge(Growth& growth) {
  const Color deep = growth.ByVariant({0xFFB52E, 0x8A63EB, 0x25C4B0, 0xFF6F8E});
  const VertexPaint paint = [=](Vec3 position, Vec3) {
    // Just the last point of the profile lies on the axis, so this darkens the bottom of the
    // hollow.
    if (position.x == 0 && position.z == 0) return Lerp(deep, Rgb(0x301850), 0.8f);
    return Lerp(deep, Rgb(0xFFF8E0), 0.5f * position.y * position.y);
  };
  // Up the outside to the rim at 1, then back down inside to 0.8, which leaves the tube open at
  // the top.
  const std::vector<Vec2> profile = {{0.09f, -0.05f}, {0.15f, 0.5f}, {0.17f, 0.93f}, {0.13f, 1}, {0, 0.8f}};
  for (int i = 0; i < growth.ByDetail(5, 4, 2); ++i) {
    const float yaw = 137.0f * i;
    growth.mesh.Add(shapes::Lathe(profile, growth.ByDetail(14, 7, 5)), paint,
                    {.position = Heading(yaw) * (i == 0 ? 0 : 0.16f),
                     .euler = {i == 0 ? 0 : 18, yaw, 0},
                     .scale = Vec3(1 - 0.12f * i)});
  }
}

void GrowKelp(Growth& growth) {
  for (int i = 0; i < growth.ByDetail(4, 3, 2); ++i) {
    const Leaf ribbon{.length = 1 - 0.16f * i,
                      .width = 0.11f,
                      .rise = 85,
                      .curl = 4,
                      .fold = 0.25f,
                      .segments = growth.ByDetail(24, 10, 5),
                      .base = growth.ByVariant({0x1B8558, 0x2F8F3C, 0x15857A, 0x6B9A2E}),
                      .tip = growth.ByVariant({0x6FE08A, 0xB0E356, 0x5FE3C0, 0xE0E060})};
    // Each strand is warped in a builder of its own; warping the shared mesh would bend the
    // earlier strands again.
    MeshBuilder strand;
    strand.Append(LeafShape(ribbon)).Warp([=](Vec3 p) {
      return p + 0.03f * Vec3(std::sin(15 * p.y + i), 0, std::cos(11 * p.y + 2 * i));
    });
    growth.mesh.Append(strand.Data(), {.position = Heading(115.0f * i) * 0.03f, .euler = {0, 115.0f * i, 0}});
  }
}

void GrowStarfish(Growth& growth) {
  const Color deep = growth.ByVariant({0xFF6B4A, 0xFF73A8, 0xFFC233, 0x9D7BFF});
  const VertexPaint paint = TopLit(deep, Lerp(deep, Rgb(0xFFF1D0), 0.25f));
  for (int i = 0; i < 5; ++i) {
    // The thick end reaches 0.15 * 0.7 = 0.105 from its centre, which is lifted by 0.05, so the
    // body sinks slightly into the ground and rises to 0.155.
    growth.mesh.Add(
        shapes::Capsule(Vec3(0), Heading(72.0f * i) * 0.45f, 0.15f, 0.055f, growth.ByDetail(10, 4, 4)), paint,
        {.position = {0, 0.05f, 0}, .scale = {1, 0.7f, 1}});
  }
}

}  // namespace art
