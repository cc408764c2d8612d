#pragma once

#include "platform/math/math.h"

namespace platform {

// Points of a rectangle, as shares of its size from the bottom left corner.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// Room kept free along the edges of a rectangle.
struct Insets {
  Insets(float all = 0) : Insets(all, all, all, all) {}
  Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  Insets(float left, float bottom, float right, float top) : low(left, bottom), high(right, top) {}

  Vec2 Total() const { return low + high; }

  Vec2 low;
  Vec2 high;
};

// Where a widget lies in its parent. The anchors span a part of the parent; the widget is that part's size
// plus `size`, and its pivot lies at `position` from the same point of that part. y points up.
struct Place {
  // A fixed size, hung by one of its points on the same point of the parent.
  static Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }
  // A fixed size in the middle. Also what a child of a Layout needs.
  static Place Sized(float width, float height, Vec2 position = Vec2(0)) {
    return At(anchor::kCenter, position, {width, height});
  }
  // A part of the parent, less the insets.
  static Place Span(Vec2 anchor_min, Vec2 anchor_max, Insets insets = {}) {
    return {anchor_min, anchor_max, anchor::kCenter, (insets.low - insets.high) / 2.0f, -insets.Total()};
  }
  static Place Fill(Insets insets = {}) { return Span(Vec2(0), Vec2(1), insets); }
  // A strip across the parent, `gap` from the named edge and `sides` from the left and the right.
  static Place Top(float height, float gap = 0, float sides = 0) {
    return {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, -gap}, {-2 * sides, height}};
  }
  static Place Bottom(float height, float gap = 0, float sides = 0) {
    return {anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {0, gap}, {-2 * sides, height}};
  }

  Vec2 anchor_min{0};
  Vec2 anchor_max{1};
  Vec2 pivot{0.5f};
  Vec2 position{0};
  Vec2 size{0};
};

}  // namespace platform
