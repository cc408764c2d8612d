/*
 * Answers questions about the land at a place: its height, normal, grass and ground textures. A
 * world point becomes a fraction of the extent, which is held to the map and split into a cell and
 * a position within it. Height follows the two flat triangles of that cell, while the normal is
 * blended from the slopes at its four corners.
 */
#include "platform/physics/terrain.h"

namespace platform {
namespace {

// A cell of the height map and a place within it.
struct Spot {
  int x;
  int z;
  Vec2 within;
};

// Holds a fraction within 0 to 1; one that is not a number becomes 0, so that it still names a cell.
Vec2 OnMap(Vec2 fraction) {
  auto hold = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
  return {hold(fraction.x), hold(fraction.y)};
}

Spot Locate(const Terrain& terrain, Vec2 fraction) {
  const int cells = terrain.heights.Side() - 1;
  const Vec2 place = OnMap(fraction) * static_cast<float>(cells);
  // On the far edge the place equals the cell count. With 5 samples, fraction 1 gives place 4,
  // which becomes cell 3 with 1 left within, so sample x + 1 still exists.
  const int x = std::min(static_cast<int>(place.x), cells - 1);
  const int z = std::min(static_cast<int>(place.y), cells - 1);
  return {x, z, place - Vec2(x, z)};
}

// Rise per unit along x and z at a height sample.
Vec2 Slope(const Terrain& terrain, int x, int z) {
  const GroundMap<float>& heights = terrain.heights;
  const int last = heights.Side() - 1;
  const int west = std::max(x - 1, 0), east = std::min(x + 1, last);
  const int south = std::max(z - 1, 0), north = std::min(z + 1, last);
  const Vec2 rise(heights.At(east, z) - heights.At(west, z), heights.At(x, north) - heights.At(x, south));
  // On the border one neighbour is the sample itself, and the run shrinks from two cells to one.
  return rise / (Vec2(east - west, north - south) * terrain.CellSize());
}

}  // namespace

Vec2 Terrain::Fraction(Vec3 point) const { return Vec2(point.x - origin.x, point.z - origin.z) / size; }

bool Terrain::Covers(Vec3 point) const {
  const Vec2 fraction = Fraction(point);
  // Holding changes whatever lies outside 0 to 1, and a fraction that is not a number compares
  // unequal.
  return fraction == OnMap(fraction);
}

Vec3 Terrain::SamplePoint(int x, int z) const {
  const Vec2 offset = Vec2(x, z) * CellSize();
  return origin + Vec3(offset.x, heights.At(x, z), offset.y);
}

float Terrain::Height(Vec3 point) const {
  const auto [x, z, within] = Locate(*this, Fraction(point));
  const float first = heights.At(x, z);
  const float last = heights.At(x + 1, z + 1);
  // Picks the third corner of the triangle that holds the point. With heights 0 at the first
  // corner, 4 at x + 1 and 8 at the last, a place of (0.75, 0.25) gives 0 + 4 * 0.75 + 4 * 0.25 =
  // 4.
  const float side = within.x > within.y ? heights.At(x + 1, z) : heights.At(x, z + 1);
  return first + (side - first) * std::max(within.x, within.y) + (last - side) * std::min(within.x, within.y);
}

Vec3 Terrain::Normal(Vec2 fraction) const {
  const auto [x, z, within] = Locate(*this, fraction);
  const Vec2 south = glm::mix(Slope(*this, x, z), Slope(*this, x + 1, z), within.x);
  const Vec2 north = glm::mix(Slope(*this, x, z + 1), Slope(*this, x + 1, z + 1), within.x);
  const Vec2 slope = glm::mix(south, north, within.y);
  return glm::normalize(Vec3(-slope.x, 1, -slope.y));
}

int Terrain::GrassDensity(int layer, int x, int z) const {
  return grass[layer].Contains(x, z) ? grass[layer].At(x, z) : 0;
}

std::vector<float> Terrain::WeightsAt(Vec3 point) const {
  std::vector<float> mix;
  for (const GroundMap<float>& layer : weights) {
    const Vec2 cell = OnMap(Fraction(point)) * static_cast<float>(layer.Side());
    mix.push_back(layer.Nearest(static_cast<int>(cell.x), static_cast<int>(cell.y)));
  }
  return mix;
}

}  // namespace platform
