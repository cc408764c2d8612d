#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/math/math.h"

namespace platform {

// A square table of values laid over the ground: x runs along a row, z from row to row.
template <typename T>
class GroundMap {
 public:
  explicit GroundMap(int side, T fill = {}) : side_(side), values_(static_cast<size_t>(side) * side, fill) {}

  int Side() const { return side_; }
  bool Contains(int x, int z) const { return x >= 0 && z >= 0 && x < side_ && z < side_; }

  T& At(int x, int z) { return values_[static_cast<size_t>(z) * side_ + x]; }
  const T& At(int x, int z) const { return values_[static_cast<size_t>(z) * side_ + x]; }
  // A cell outside the map reads as the nearest cell inside it.
  const T& Nearest(int x, int z) const {
    return At(std::clamp(x, 0, side_ - 1), std::clamp(z, 0, side_ - 1));
  }

  const std::vector<T>& Values() const { return values_; }

 private:
  int side_;
  std::vector<T> values_;
};

// The shape and cover of a piece of land. Plain data: fill it in, then share it with a TerrainCollider and
// with whatever draws it. Each cell is two triangles that meet on the diagonal (x, z) to (x + 1, z + 1).
struct Terrain {
  // Level land with `samples` heights (at least 2) along each side, the first and last on the edges.
  Terrain(Vec3 corner, Vec2 extent, int samples) : origin(corner), size(extent), heights(samples) {}

  Vec3 origin;                            // the world position of the corner with the least x and z
  Vec2 size;                              // the extent along world x and world z
  GroundMap<float> heights;               // in world units above `origin`
  std::vector<GroundMap<uint8_t>> grass;  // for each kind of grass, the tufts in a cell
  std::vector<GroundMap<float>> weights;  // for each ground texture, its share of a cell

  // Where a world point lies on the land: 0 to 1 along x and along z while it is over it.
  Vec2 Fraction(Vec3 point) const;
  bool Covers(Vec3 point) const;
  Vec2 CellSize() const { return size / static_cast<float>(heights.Side() - 1); }
  // The world position of one height sample.
  Vec3 SamplePoint(int x, int z) const;

  // The height of the surface under a world point, above `origin`. The edge's height holds beyond the edge.
  float Height(Vec3 point) const;
  // The same as a world y.
  float GroundY(Vec3 point) const { return origin.y + Height(point); }
  // The smoothly interpolated normal at a Fraction().
  Vec3 Normal(Vec2 fraction) const;

  // The tufts in a cell of one kind of grass; 0 outside the map.
  int GrassDensity(int layer, int x, int z) const;
  // The weight of every ground texture in the cell under a world point, or in the nearest cell.
  std::vector<float> WeightsAt(Vec3 point) const;
};

}  // namespace platform
