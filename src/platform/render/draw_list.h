#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/texture.h"

namespace platform {

// Flat triangles in screen pixels (origin bottom left, y up), painted in the order they were added.
// Either winding shows. Edges are not smoothed, so give shapes their outline by a texture's alpha.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color = kWhite;
  };
  // A run of indices that shares a texture and a clip.
  struct Batch {
    TextureRef texture;
    std::optional<Rect> clip;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
  };

  // What is added from now on shows only inside `clip`.
  void SetClip(std::optional<Rect> clip) { clip_ = clip; }
  const std::optional<Rect>& Clip() const { return clip_; }

  // `indices` count from the first of `vertices`. With no texture the colours are drawn plain.
  void AddTriangles(const TextureRef& texture, std::span<const Vertex> vertices,
                    std::span<const std::uint32_t> indices);
  // Four corners in order round the edge.
  void AddQuad(const TextureRef& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  // The whole texture over an upright rectangle.
  void AddRect(const TextureRef& texture, const Rect& rect, const Color& tint = kWhite);
  void Clear();

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  std::optional<Rect> clip_;
};

}  // namespace platform
