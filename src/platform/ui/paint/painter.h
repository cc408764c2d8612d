#pragma once

#include <array>
#include <span>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/texture.h"
#include "platform/ui/text/text_layout.h"

namespace platform {

// Where painted shapes end up: the screen's draw list, or meshes in the world.
class PaintSurface {
 public:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
  };
  virtual ~PaintSurface() = default;
  // Triangles that all share the first vertex.
  virtual void AddFan(const TextureRef& texture, std::span<const Vertex> vertices) = 0;
};

struct RoundedStyle {
  float radius = 0;  // Never more than half the shorter side.
  Color top{1, 1, 1, 1};
  Color bottom = top;
  float blur = 0;
  bool hollow = false;  // Leaves out the middle, for a layer that the next one covers.
};

// Paints in one widget's own units. A copy with other settings serves a child.
struct Painter {
  // A part of a texture over a rectangle. With no texture the colour is plain.
  void Quad(const TextureRef& texture, const Rect& rect, const Rect& uv, const Color& color) const;
  // A fan of points given from 0 to 1 across both `rect` and the texture.
  void Fan(const TextureRef& texture, const Rect& rect, std::span<const Vec2> points,
           const Color& color) const;
  void Rounded(const Rect& rect, const RoundedStyle& style) const;
  // `size` is the font size, and `outline` grows each glyph.
  void Glyphs(const TextBlock& block, Vec2 top_left, float size, float outline, const Color& color) const;

  // Cuts `rect` into three by three cells along the given lines, and maps each to its cell of the texture.
  struct Slices {
    std::array<Vec2, 4> lines;
    std::array<Vec2, 4> uvs;
    Color top;
    Color bottom;
    bool hollow = false;
  };
  void Sliced(const TextureRef& texture, const Slices& slices) const;

  PaintSurface::Vertex MakeVertex(Vec2 point, Vec2 uv, Color color) const;

  PaintSurface* surface = nullptr;
  Mat4 matrix{1};
  float density = 1;  // About how many pixels one unit covers.
  float alpha = 1;
  bool greyed = false;
};

}  // namespace platform
