/*
 * Turns a distance field, negative inside, into a triangle mesh by surface nets. Only the right
 * half of the grid is worked: PlaceVertices samples the blocks near the surface and puts one
 * vertex in each crossed cell, then JoinRoundEdge links those vertices into quads across the
 * crossed grid edges. Both passes emit the mirrored left half alongside. Joining looks up the
 * vertices of neighbouring cells, so it starts only when all blocks are done.
 */
#include "art/creature/body/mesher.h"

namespace art {
namespace {

using Cell = glm::ivec3;

// The grid is sampled in cubes of this many cells, and only in those that the surface passes through.
constexpr int kBlock = 4;

template <class Visit>
void ForEachCell(Cell from, Cell to, Visit visit) {
  for (int z = from.z; z < to.z; ++z) {
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) visit(Cell(x, y, z));
    }
  }
}

Cell Corner(int bits) { return {bits & 1, bits >> 1 & 1, bits >> 2 & 1}; }

// Meshes the right half, whose first layer of cells lies astride the middle plane, and mirrors it.
class SurfaceNet {
 public:
  SurfaceNet(const Field& field, float cell) : field_(field), cell_(cell) {
    const auto [low, high] = field.Extent();
    origin_ = Vec3(-cell / 2, low.y - cell, low.z - cell);
    blocks_ = Cell((high + cell - origin_) / (cell * kBlock)) + 1;
    size_ = blocks_ * kBlock + 1;
    distances_.assign(size_.x * size_.y * size_.z, kUnknown);
    vertex_of_.assign(distances_.size(), 0);
  }

  Surface Build() {
    ForEachCell(Cell(0), blocks_, [&](Cell block) { PlaceVertices(block * kBlock); });
    for (Cell cell : crossed_) {
      for (int axis = 0; axis < 3; ++axis) JoinRoundEdge(cell, axis);
    }
    return std::move(surface_);
  }

 private:
  static constexpr float kUnknown = 1e9f;

  int Index(Cell at) const { return (at.z * size_.y + at.y) * size_.x + at.x; }
  Vec3 Position(Vec3 at) const { return origin_ + at * cell_; }

  void PlaceVertices(Cell first) {
    const Vec3 centre = Position(Vec3(first) + kBlock / 2.0f);
    const float reach = cell_ * kBlock * 0.9f;
    // A block's corners lie 2 * sqrt(3) = 3.46 cells from its centre and `reach` is 3.6 cells, so
    // a centre more than 3.96 cells from the surface means an empty block. This holds only while
    // Distance does not overstate the true distance.
    if (std::abs(field_.Distance(centre)) > reach * 1.1f) return;
    const Field::Subset near = field_.Near(centre, reach);
    ForEachCell(first, first + kBlock + 1, [&](Cell at) {
      float& distance = distances_[Index(at)];
      // Blocks share their border corners. The first sample is kept, so neighbours agree on its
      // sign.
      if (distance == kUnknown) distance = field_.Distance(Position(at), near);
    });
    ForEachCell(first, first + kBlock, [&](Cell at) { PlaceVertex(at, near); });
  }

  void PlaceVertex(Cell at, const Field::Subset& near) {
    std::array<float, 8> corners;
    int inside = 0;
    for (int bits = 0; bits < 8; ++bits) inside += (corners[bits] = distances_[Index(at + Corner(bits))]) < 0;
    if (inside == 0 || inside == 8) return;

    Vec3 sum(0);
    float crossings = 0;
    for (int from = 0; from < 8; ++from) {
      // Setting a bit that is already set gives the corner itself, which the sign test drops, so
      // each of the 12 edges counts once. Corners at -1 and 3 cross at -1 / (-1 - 3) = 0.25 of the
      // way.
      for (int to : {from | 1, from | 2, from | 4}) {
        if ((corners[from] < 0) == (corners[to] < 0)) continue;
        sum += glm::mix(Vec3(Corner(from)), Vec3(Corner(to)), corners[from] / (corners[from] - corners[to]));
        ++crossings;
      }
    }
    SkinVertex vertex{.position = Position(Vec3(at) + sum / crossings)};
    vertex.normal = field_.Normal(vertex.position, cell_ * 0.65f, near);
    // A middle vertex serves both halves, so its normal must lie in the plane. The tiny y keeps
    // normalize from a zero vector.
    if (at.x == 0) vertex.normal = glm::normalize(vertex.normal * Vec3(0, 1, 1) + Vec3(0, 1e-6f, 0));
    vertex.position -=
        vertex.normal * glm::clamp(field_.Distance(vertex.position, near), -cell_ / 2, cell_ / 2);
    // Keeps other vertices right of the plane, so that they cannot pass their mirror images.
    vertex.position.x = at.x == 0 ? 0 : std::max(vertex.position.x, cell_ * 0.01f);
    vertex_of_[Index(at)] = surface_.Add(vertex);
    crossed_.push_back(at);
    if (at.x == 0) return;
    vertex.position.x *= -1;
    vertex.normal.x *= -1;
    surface_.Add(vertex);
  }

  // Makes the quad between the four cells round the edge that leaves `at` along `axis`, if it is crossed.
  void JoinRoundEdge(Cell at, int axis) {
    const Cell u = Corner(1 << (axis + 1) % 3), v = Corner(1 << (axis + 2) % 3);
    const bool inside = distances_[Index(at)] < 0;
    if (at.x == 0 || inside == (distances_[Index(at + Corner(1 << axis))] < 0)) return;
    std::array<Cell, 4> cells = {at - u - v, at - v, at, at - u};
    if (!inside) std::swap(cells[1], cells[3]);
    std::array<std::uint32_t, 4> right, left;
    for (int i = 0; i < 4; ++i) {
      right[i] = vertex_of_[Index(cells[i])];
      // Middle cells have one vertex for both sides; elsewhere the mirror image has the next
      // number. The order 0, 3, 2, 1 reverses the winding, which mirroring would otherwise turn
      // inside out.
      left[(4 - i) % 4] = right[i] + (cells[i].x > 0);
    }
    AddQuad(right);
    AddQuad(left);
  }

  void AddQuad(const std::array<std::uint32_t, 4>& quad) {
    const auto diagonal = [&](int from) {
      return glm::distance(surface_.vertices[quad[from]].position,
                           surface_.vertices[quad[from + 2]].position);
    };
    const int first = diagonal(0) <= diagonal(1) ? 0 : 1;
    for (int corner : {0, 1, 2, 0, 2, 3}) surface_.indices.push_back(quad[(first + corner) % 4]);
  }

  const Field& field_;
  float cell_;
  Vec3 origin_;
  Cell blocks_, size_;
  std::vector<float> distances_;
  std::vector<std::uint32_t> vertex_of_;
  std::vector<Cell> crossed_;
  Surface surface_;
};

}  // namespace

float CellSizeFor(const Field& field, int triangles) {
  constexpr float kTrialCells = 36;
  const auto [low, high] = field.Extent();
  const float trial = glm::distance(low, high) / kTrialCells;
  // The count of triangles goes with the inverse square of the cell size: if the trial makes 8000
  // and 2000 are wanted, the cell grows by sqrt(4) = 2. This costs one whole meshing, and
  // `triangles` must be above zero.
  return trial * std::sqrt(static_cast<float>(MeshField(field, trial).Triangles()) / triangles);
}

Surface MeshField(const Field& field, float cell) { return SurfaceNet(field, cell).Build(); }

}  // namespace art
