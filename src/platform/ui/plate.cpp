#include "platform/ui/plate.h"

#include "platform/ui/paint/painter.h"

namespace platform {
namespace {

constexpr Color kShadow = Rgb(0x3A1E10, 0.3f);

Rect Shrunk(const Rect& rect, float by) { return {rect.min + by, rect.max - by}; }

Color Lightened(const Color& color, float amount) { return Lerp(color, Rgb(0xFFFDE8, color.a), amount); }

// A bright rim along the top, a sheen over the upper half and a glint in the corner.
void PaintGloss(const Painter& painter, const Rect& face, float radius, const Color& color) {
  const float side = std::min(face.Width(), face.Height());
  const float rim = std::min(side * 0.035f, 5.0f);
  painter.Rounded(face, {radius, Lightened(color, 0.62f), Deepened(color, 0.04f)});
  painter.Rounded({face.min + Vec2(rim * 0.6f, 0), face.max - Vec2(rim * 0.6f, rim * 1.3f)},
                  {radius - rim * 0.6f, Lightened(color, 0.26f), Deepened(color, 0.06f)});

  const float inset = std::min(side * 0.09f, 14.0f);
  const float round = radius / side;  // Up to a half.
  const Vec2 sides(inset + side * round * 0.2f, 0);
  const Rect sheen{Vec2(face.min.x, face.Center().y) + sides, face.max - sides - Vec2(0, inset)};
  painter.Rounded(sheen, {radius - inset, kWhite.WithAlpha(0.3f * color.a), kWhite.WithAlpha(0)});

  const float glint = std::min(side * 0.1f, 17.0f);
  const Vec2 corner = Vec2(face.min.x, face.max.y) + Vec2(1, -1) * (radius * 0.29f + glint * 1.05f);
  Painter tilted = painter;
  tilted.matrix *= Compose(Vec3(corner, 0), Euler(0, 0, 45));
  tilted.Rounded(Rect::Around({}, {glint * 1.9f, glint * 0.85f}), {glint, kWhite.WithAlpha(0.8f * color.a)});
}

}  // namespace

Color Deepened(const Color& color, float amount) {
  // A power deepens the weaker channels most, which keeps the shade rich where scaling would muddy it.
  const auto deepen = [&](float channel, float loss) {
    return std::pow(std::max(channel, 0.0f), 1 + amount) * (1 - amount * loss);
  };
  return {deepen(color.r, 0.45f), deepen(color.g, 0.55f), deepen(color.b, 0.55f), color.a};
}

void Plate::Paint(const Painter& painter, const Rect& whole) {
  if (fill <= 0 || whole.IsEmpty()) return;
  Rect rect = whole;
  // A short bar stays as wide as it is high, so that its ends keep their shape.
  rect.max.x = rect.min.x + Lerp(std::min(whole.Width(), whole.Height()), whole.Width(), fill);
  const float radius = std::min({style.radius, rect.Width() / 2, rect.Height() / 2});
  const bool hollow = color.a >= 1 && radius > style.outline + style.lip + style.shadow;

  if (style.shadow > 0) {
    const Vec2 drop(0, style.shadow * 0.6f);
    const Color shadow = kShadow.WithAlpha(kShadow.a * color.a);
    painter.Rounded({rect.min - drop, rect.max - drop}, {radius, shadow, shadow, style.shadow, hollow});
  }
  const Color line = style.outline_color.a > 0 ? style.outline_color : Deepened(color, 0.85f);
  if (style.outline > 0) {
    painter.Rounded(rect, {.radius = radius, .top = line, .hollow = hollow});
    rect = Shrunk(rect, style.outline);
  }
  float face_radius = std::max(radius - style.outline, 0.0f);
  if (style.lip > 0) {
    const Color lip = style.glossy ? Deepened(color, 0.42f) : Lerp(Deepened(color, 0.05f), line, 0.35f);
    painter.Rounded(rect, {.radius = face_radius, .top = lip, .hollow = hollow});
    rect.min.y += style.lip;
    // A round face gets smaller all round, or its shoulders would cut into the outline.
    const float excess = std::max(face_radius - rect.Height() / 2, 0.0f);
    rect = {rect.min + Vec2(excess, 0), rect.max - Vec2(excess, 0)};
    face_radius -= excess;
  }
  if (style.glossy) return PaintGloss(painter, rect, face_radius, color);
  painter.Rounded(rect, {face_radius, color});
}

}  // namespace platform
