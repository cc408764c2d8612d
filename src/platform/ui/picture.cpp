/*
 * Draws a sprite or a plain rectangle in one of three ways. A border leads to nine slices; a
 * clockwise fill that is not complete becomes a fan; the rest is one quad, cropped to the widget
 * and to the filled share. The helpers work in the unit square, so the same shares place both the
 * shape and its texture.
 */
#include "platform/ui/picture.h"

#include <vector>

#include "platform/ui/paint/painter.h"

namespace platform {
namespace {

float LongerSide(Vec2 size) { return std::max(size.x, size.y); }

// The filled part of the unit square.
Rect FilledPart(Picture::FillDirection direction, float fill) {
  switch (direction) {
    case Picture::FillDirection::kLeft:
      return {{1 - fill, 0}, {1, 1}};
    case Picture::FillDirection::kUp:
      return {{0, 0}, {1, fill}};
    case Picture::FillDirection::kDown:
      return {{0, 1 - fill}, {1, 1}};
    default:
      return {{0, 0}, {fill, 1}};
  }
}

// A fan from the middle of the unit square, clockwise from the top.
std::vector<Vec2> FilledSector(float fill) {
  constexpr float kEighth = 0.125f;
  const auto on_edge = [](float turns) {
    const Vec2 direction(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
    // Dividing by the longer component pushes the point out to the square's edge: an eighth of a
    // turn lands exactly on the corner (1, 1).
    return 0.5f + 0.5f * direction / LongerSide(glm::abs(direction));
  };
  std::vector<Vec2> fan = {Vec2(0.5f)};
  // Steps of an eighth hit every corner passed, so the outline stays square. A fill of 0.3 gives
  // 0, 0.125 and 0.25, then its own end point.
  for (float turns = 0; turns < fill; turns += kEighth) fan.push_back(on_edge(turns));
  fan.push_back(on_edge(fill));
  return fan;
}

Rect PartOf(const Rect& whole, const Rect& shares) {
  return {glm::mix(whole.min, whole.max, shares.min), glm::mix(whole.min, whole.max, shares.max)};
}

}  // namespace

void Picture::Paint(const Painter& painter, const Rect& rect) {
  if (rect.IsEmpty()) return;
  if (sprite && border > 0) return PaintSliced(painter, rect);
  if (fill <= 0) return;

  Vec2 size = rect.Size();
  if (sprite && fit != Fit::kStretch) {
    const Vec2 ratio = size / sprite.Size();
    // A sprite of 100 by 50 in 200 by 200 has ratios 2 and 4: contained it is 200 by 100, covering
    // it is 400 by 200.
    size = sprite.Size() * (fit == Fit::kCover ? LongerSide(ratio) : std::min(ratio.x, ratio.y));
  }
  const Rect area = Rect::Around(rect.Center(), size);
  const TextureRef texture = sprite.TextureFor(LongerSide(size) * painter.density);
  if (fill < 1 && fill_direction == FillDirection::kClockwise) {
    return painter.Fan(texture, area, FilledSector(fill), color);
  }
  const Rect shown = PartOf(area.Intersection(rect), FilledPart(fill_direction, Clamp01(fill)));
  // Measured against the uncropped area, so cropping does not squeeze the sprite: the covering
  // example shows 0.25 to 0.75 of its width.
  painter.Quad(texture, shown, {(shown.min - area.min) / size, (shown.max - area.min) / size}, color);
}

void Picture::PaintSliced(const Painter& painter, const Rect& rect) const {
  // Capped at half the rectangle so that the lines cannot cross; in a smaller one the borders
  // shrink and the middle vanishes.
  const Vec2 edge = glm::min(Vec2(border), rect.Size() / 2.0f);
  const Vec2 uv_edge = border / sprite.Size();
  painter.Sliced(sprite.TextureFor(LongerSide(sprite.Size()) * painter.density),
                 {.lines = {rect.min, rect.min + edge, rect.max - edge, rect.max},
                  .uvs = {Vec2(0), uv_edge, 1.0f - uv_edge, Vec2(1)},
                  .top = color,
                  .bottom = color});
}

}  // namespace platform
