/*
 * Collects triangles in one vertex list and one index list, divided into batches by texture and
 * clip. Rectangles become quads and quads become triangles, so all growth passes through
 * AddTriangles. Only the last batch can be extended, because joining an earlier one would change
 * the painting order.
 */
#include "platform/render/draw_list.h"

namespace platform {

void DrawList::AddTriangles(const TextureRef& texture, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
    batches_.push_back({texture, clip_, static_cast<std::uint32_t>(indices_.size()), 0});
  }
  // Read before the vertices go in, as the shift for the new indices: a second quad gets 4, 5, 6,
  // 4, 6, 7.
  const auto first_vertex = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (std::uint32_t index : indices) indices_.push_back(first_vertex + index);
  batches_.back().index_count += indices.size();
}

void DrawList::AddQuad(const TextureRef& texture, const Vertex& a, const Vertex& b, const Vertex& c,
                       const Vertex& d) {
  static constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  const Vertex corners[] = {a, b, c, d};
  AddTriangles(texture, corners, kIndices);
}

void DrawList::AddRect(const TextureRef& texture, const Rect& rect, const Color& tint) {
  const auto corner = [&](Vec2 uv) { return Vertex{glm::mix(rect.min, rect.max, uv), uv, tint}; };
  AddQuad(texture, corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clip_.reset();
}

}  // namespace platform
