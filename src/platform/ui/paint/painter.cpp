/*
 * Turns rectangles, rounded shapes and text into textured triangle fans on `surface`, which must
 * be set first. The shapes all get their corners from `MakeVertex`, so greying, alpha and the
 * matrix act on them alike. `Rounded` and `Glyphs` fetch patches from the shared `Atlas` at a size
 * chosen by `density` and scale them back to the widget's units.
 */
#include "platform/ui/paint/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/ui/paint/atlas.h"

namespace platform {
namespace {

constexpr int kLargestCorner = 256;
constexpr int kLargestGlyph = 320;

// Small text is painted finer than it is shown, which keeps it sharp wherever it falls between pixels.
// Large text goes up in steps, so that a changing size does not flood the atlas.
int GlyphSizeFor(float pixels) {
  constexpr float kSmallText = 36;
  constexpr int kStep = 8;
  if (pixels <= kSmallText) return std::max(2 * static_cast<int>(std::lround(pixels)), 2);
  // A size of 60 asks for 75 and gets 80. From 36 to 57 the floor of 72 holds, so there is no jump
  // where small text ends.
  const float fine = std::max(pixels * 1.25f, 2 * kSmallText);
  return std::min(static_cast<int>(std::ceil(fine / kStep)) * kStep, kLargestGlyph);
}

}  // namespace

PaintSurface::Vertex Painter::MakeVertex(Vec2 point, Vec2 uv, Color color) const {
  if (greyed) {
    const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    color = Lerp(color, {grey, grey * 0.97f, grey * 0.93f, color.a}, 0.88f);
  }
  color.a *= alpha;
  return {Vec3(matrix * Vec4(point, 0, 1)), uv, color};
}

void Painter::Quad(const TextureRef& texture, const Rect& rect, const Rect& uv, const Color& color) const {
  const auto corner = [&](Vec2 at) {
    return MakeVertex(glm::mix(rect.min, rect.max, at), glm::mix(uv.min, uv.max, at), color);
  };
  const PaintSurface::Vertex corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
  surface->AddFan(texture, corners);
}

void Painter::Fan(const TextureRef& texture, const Rect& rect, std::span<const Vec2> points,
                  const Color& color) const {
  std::vector<PaintSurface::Vertex> vertices;
  for (const Vec2& point : points)
    vertices.push_back(MakeVertex(glm::mix(rect.min, rect.max, point), point, color));
  surface->AddFan(texture, vertices);
}

void Painter::Sliced(const TextureRef& texture, const Slices& slices) const {
  const auto& lines = slices.lines;
  const auto vertex = [&](int column, int row) {
    const float height = (lines[row].y - lines[0].y) / (lines[3].y - lines[0].y);
    return MakeVertex({lines[column].x, lines[row].y}, {slices.uvs[column].x, slices.uvs[row].y},
                      Lerp(slices.bottom, slices.top, height));
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Dropping cells without extent also keeps `vertex` from dividing by the height of a flat
      // rectangle.
      if (lines[column + 1].x <= lines[column].x || lines[row + 1].y <= lines[row].y) continue;
      if (slices.hollow && row == 1 && column == 1) continue;
      const PaintSurface::Vertex corners[] = {vertex(column, row), vertex(column, row + 1),
                                              vertex(column + 1, row + 1), vertex(column + 1, row)};
      surface->AddFan(texture, corners);
    }
  }
}

void Painter::Rounded(const Rect& rect, const RoundedStyle& style) const {
  const float shorter_side = std::min(rect.Size().x, rect.Size().y);
  if (shorter_side <= 0) return;
  // One pixel of radius is the least that gives straight edges a smooth rim, and `blur` the least
  // that gives the fade room inside. Half the shorter side wins over both.
  const float radius = std::min(std::max({style.radius, style.blur, 1 / density}), shorter_side / 2);
  const int pixels = std::clamp(static_cast<int>(std::lround(radius * density)), 1, kLargestCorner);
  // Units per patch pixel. Radius 32 at density 2 makes 64 pixels of 0.5 units; above 256 pixels
  // the patch is stretched.
  const float pixel = radius / pixels;
  const int blur = static_cast<int>(std::min(style.blur, radius) / pixel);
  const Atlas::Patch& corner = Service<Atlas>().CornerPatch(pixels, blur);

  // Passes the radius by the blur and one clear pixel. With a blur of 8 units in that example it
  // is (64 + 16 + 1) * 0.5 = 40.5.
  const Vec2 reach = (corner.max - corner.min) * pixel;
  const Vec2 low = rect.min + radius;
  const Vec2 high = glm::max(rect.max - radius, low);
  // One quarter disc serves all four corners, as the texture coordinates run from its rim to its
  // centre and back.
  Sliced(corner.texture, {.lines = {low - reach, low, high, high + reach},
                          .uvs = {corner.uv_max, corner.uv_min, corner.uv_min, corner.uv_max},
                          .top = style.top,
                          .bottom = style.bottom,
                          .hollow = style.hollow});
}

void Painter::Glyphs(const TextBlock& block, Vec2 top_left, float size, float outline,
                     const Color& color) const {
  if (size <= 0) return;
  Atlas& atlas = Service<Atlas>();
  const int pixels = GlyphSizeFor(size * density);
  // Also turns the outline into patch pixels: size 20 at density 1.5 is painted at 60, so an
  // outline of 2 units becomes 6.
  const float pixel = size / pixels;
  for (const PlacedGlyph& placed : block.glyphs) {
    const Atlas::Patch& patch = atlas.GlyphPatch(placed.glyph, pixels, outline / pixel);
    if (!patch.texture) continue;
    const Vec2 pen = top_left + placed.pen * size;
    Quad(patch.texture, {pen + patch.min * pixel, pen + patch.max * pixel}, {patch.uv_min, patch.uv_max},
         patch.coloured ? Color{1, 1, 1, color.a} : color);
  }
}

}  // namespace platform
