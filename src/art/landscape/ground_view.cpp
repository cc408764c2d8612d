/*
 * Cuts the terrain into square chunks once, with their bounds, and picks a level of detail for
 * each chunk in every Submit. The constructor only measures; Submit skips chunks out of view,
 * finds the level from the distance to the eye, and calls MakeMesh when that level has no mesh
 * yet. Meshes stay cached in the chunk from then on, so later changes to the land would not show.
 */
#include "art/landscape/ground_view.h"

#include "platform/render/draw_queue.h"

namespace art {

using namespace platform;

namespace {

// Must be divisible by the widest stride, 1 << 3 = 8, and must divide the terrain's cells, or the
// last chunks would reach past its samples.
constexpr int kChunkCells = 32;
// The distance, in cells, at which each plainer level takes over.
constexpr std::array kLevelDistances = {22.0f, 70.0f, 170.0f};
// Dapples give the eye something to hold on to nearby. Farther off they would blur to their mean.
constexpr int kDappledLevels = 1;
constexpr float kDapplesMean = 0.95f;
constexpr float kDappleCells = 3;  // that one tile covers

}  // namespace

// The body must read land_, since the parameter has been moved from.
GroundView::GroundView(LandRef land)
    : land_(std::move(land)), dapples_(Texture::FromAsset("landscape/dapples.svg", 0, {.repeat = true})) {
  material.rim = 0;
  material.snow = 1;
  casts_shadow = false;
  const Terrain& terrain = *land_->terrain;
  const int cells = terrain.heights.Side() - 1;
  for (int z = 0; z < cells; z += kChunkCells) {
    for (int x = 0; x < cells; x += kChunkCells) {
      Chunk& chunk = chunks_.emplace_back(Chunk{.first = {x, z}});
      // Both ends are included, so neighbouring chunks share their edge samples and leave no gap.
      for (int i = 0; i <= kChunkCells; ++i) {
        for (int j = 0; j <= kChunkCells; ++j) chunk.bounds.Include(terrain.SamplePoint(x + j, z + i));
      }
      bounds_.Include(chunk.bounds);
    }
  }
}

void GroundView::Submit(DrawQueue& queue) const {
  const Vec3 eye = queue.camera.Position();
  Material dappled = material;
  dappled.texture = dapples_;
  // Dividing by the texture's mean makes up for what it darkens, so dappled chunks match the plain
  // ones beyond.
  dappled.color = material.color.Shaded(1 / kDapplesMean);
  for (const Chunk& chunk : chunks_) {
    if (!queue.culling.Sees(chunk.bounds)) continue;
    // Clamping the eye into the box gives the box's nearest point, so the distance is 0 while the
    // eye is inside.
    const float distance = glm::distance(eye, glm::clamp(eye, chunk.bounds.min, chunk.bounds.max));
    // Counts the limits already reached: 30 cells away gives level 1 and a stride of 2, and 170 or
    // more gives level 3 and a stride of 8.
    const auto level = std::ranges::upper_bound(kLevelDistances, distance / land_->terrain->CellSize().x) -
                       kLevelDistances.begin();
    MeshRef& mesh = chunk.meshes[level];
    if (!mesh) mesh = MakeMesh(chunk, 1 << level);
    queue.Add(level < kDappledLevels ? dappled : material, mesh);
  }
}

MeshRef GroundView::MakeMesh(const Chunk& chunk, int stride) const {
  const Terrain& terrain = *land_->terrain;
  const int steps = kChunkCells / stride;
  // One more ring of vertices hangs down round the edge, and hides the cracks between detail levels.
  const float skirt = terrain.CellSize().x * (stride + 1);
  // The steps + 1 vertices of the grid and one of the skirt at each end: 35 at full detail.
  const auto side = static_cast<uint32_t>(steps + 3);
  MeshData data;
  for (int row = -1; row <= steps + 1; ++row) {
    for (int column = -1; column <= steps + 1; ++column) {
      const glm::ivec2 inside = glm::clamp(glm::ivec2(column, row), 0, steps);
      const glm::ivec2 sample = chunk.first + inside * stride;
      const Vec3 point = terrain.SamplePoint(sample.x, sample.y);
      // Skirt vertices are clamped to the edge sample and lowered, but keep its normal and colour,
      // so the skirt blends in.
      data.positions.push_back(inside == glm::ivec2(column, row) ? point : point - kUp * skirt);
      data.normals.push_back(terrain.Normal(terrain.Fraction(point)));
      // Counted from the land's corner rather than the chunk's, so the pattern runs on across
      // chunks.
      data.uvs.push_back(Vec2(sample) / kDappleCells);
      data.colors.push_back(land_->colors.At(sample.x, sample.y));
    }
  }
  for (uint32_t row = 0; row + 1 < side; ++row) {
    for (uint32_t i = row * side; i + 1 < (row + 1) * side; ++i) {
      data.indices.insert(data.indices.end(), {i, i + side, i + side + 1, i, i + side + 1, i + 1});
    }
  }
  return Mesh::Make(std::move(data));
}

}  // namespace art
