/*
 * Makes two kinds of water surface. AddWater cuts the terrain's grid into tiles, and Flood divides
 * each of them like a quadtree, leaving out dry squares and using small ones where the water is
 * shallow; depth goes into the vertex colours. AddPond needs no terrain: it builds a sandy ring
 * and a disc, and bends both with the same wave.
 */
#include "art/landscape/water.h"

#include "art/landscape/plant_parts.h"
#include "platform/render/mesh_view.h"

namespace art {

using namespace platform;

namespace {

constexpr Color kShallows = Rgb(0x6FE6E0, 0.55f);
constexpr Color kDeeps = Rgb(0x1E9FE8, 0.86f);
constexpr float kDeep = 4;  // the depth at which water has its full colour
constexpr int kTileCells = 128;
const Material kWaterLook{.shading = Shading::kWater, .blend = Blend::kAlpha, .two_sided = true, .order = -1};

// Covers the square of `side` cells from sample `first`, dividing it wherever it holds a shore.
void Flood(const Terrain& terrain, float level, glm::ivec2 first, int side, MeshData& data) {
  constexpr int kFinest = 4;
  constexpr int kCoarsest = 16;  // vertices carry the light and the fog, so they cannot be too far apart
  const auto depth_at = [&](int x, int z) {
    return level - terrain.origin.y - terrain.heights.Nearest(x, z);
  };
  bool wet = false;
  bool all_deep = true;
  // Both edges are included, as `side` cells have side + 1 samples. The y of `first` holds z.
  for (int z = first.y; z <= first.y + side; ++z) {
    for (int x = first.x; x <= first.x + side; ++x) {
      wet |= depth_at(x, z) > 0;
      all_deep &= depth_at(x, z) >= kDeep;
    }
  }
  if (!wet) return;
  const std::array<glm::ivec2, 4> corners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  // A square whose samples are all at least kDeep under water stops at 16 cells, others at 4. Thus
  // 128 goes through 64 and 32 to 16, and on to 8 and 4 near a shore. Halving must leave no
  // remainder, or cells would be lost.
  if (side > (all_deep ? kCoarsest : kFinest)) {
    for (const glm::ivec2& corner : corners)
      Flood(terrain, level, first + corner * (side / 2), side / 2, data);
    return;
  }
  const auto i = static_cast<uint32_t>(data.positions.size());
  data.indices.insert(data.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  // Each square has its own four vertices, all at height 0, so squares of different sizes meet
  // without a step.
  for (const glm::ivec2& corner : corners) {
    const glm::ivec2 sample = first + corner * side;
    const Vec2 at = Vec2(sample) * terrain.CellSize();
    data.positions.emplace_back(at.x, 0, at.y);
    data.colors.push_back(Lerp(kShallows, kDeeps, depth_at(sample.x, sample.y) / kDeep));
  }
}

}  // namespace

Object& AddWater(Object& parent, const Terrain& terrain, float level) {
  Object& water = parent.AddChild("Water").SetPosition({terrain.origin.x, level, terrain.origin.z});
  // The tiles fit exactly when this is a multiple of kTileCells, or a smaller power of two.
  const int cells = terrain.heights.Side() - 1;
  for (int z = 0; z < cells; z += kTileCells) {
    for (int x = 0; x < cells; x += kTileCells) {
      MeshData tile;
      Flood(terrain, level, {x, z}, std::min(kTileCells, cells), tile);
      if (!tile.indices.empty()) water.Add<MeshView>(Mesh::Make(std::move(tile)), kWaterLook);
    }
  }
  return water;
}

Object& AddPond(Object& parent, Vec3 position, float radius) {
  Object& pond = parent.AddChild("Pond").SetLocalPosition(position).SetLocalScale(radius);
  // Scales the distance from the middle by 0.89 to 1.11 depending on the angle, and keeps the
  // height. Rim and water must both go through it, or their edges would part.
  const auto wavy = [](Vec3 p) {
    const float angle = std::atan2(p.x, p.z);
    return Flat(p) * (1 + 0.07f * std::sin(3 * angle) + 0.04f * std::cos(5 * angle)) + kUp * p.y;
  };
  MeshBuilder rim;
  rim.Add(shapes::Lathe({{1.22f, -0.01f}, {1.14f, 0.035f}, {1.04f, 0.04f}, {0.95f, 0.005f}}, 40),
          Rgb(0xF5DFA0));
  pond.Add<MeshView>(rim.Warp(wavy).Build(), Material{.rim = 0, .snow = 1}).casts_shadow = false;
  MeshBuilder surface;
  // The water's edge, at radius 1 and height 0.02, tucks just under the sand, which is about 0.024
  // high there.
  surface.Add(shapes::Lathe({{1, 0.02f}, {0.7f, 0.02f}, {0, 0.02f}}, 40), [](Vec3 p, Vec3) {
    return Lerp(kDeeps, kShallows, (glm::length(p) - 0.6f) / 0.4f).WithAlpha(1);
  });
  pond.Add<MeshView>(surface.Warp(wavy).Build(), Material{.shading = Shading::kWater}).casts_shadow = false;
  return pond;
}

}  // namespace art
