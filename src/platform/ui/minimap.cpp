/*
 * Draws a round map that turns with the main camera. Enabled MapMarkers list themselves in a
 * shared Roster, which Minimap reads while painting, so neither needs to know the other. Paint
 * goes from back to front: the land, the ordinary markers, the sticking ones and last the arrow
 * for `centre`. Positions pass through Project, which gives them as shares of the map's radius,
 * with 1 at the rim.
 */
#include "platform/ui/minimap.h"

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/palette.h"

namespace platform {
namespace {

// As shares of the map's width.
constexpr float kDotSize = 0.075f;
constexpr float kIconSize = 0.2f;
constexpr float kArrowSize = 0.17f;

Roster<MapMarker>& Markers() { return Service<Roster<MapMarker>>(); }

// Without a main camera the map simply does not turn.
Quat Heading() {
  const Camera* camera = Camera::Main();
  return camera ? LookRotation(Flat(camera->object().Forward())) : kNoRotation;
}

void PaintDisc(const Painter& painter, Vec2 middle, float size, Color color) {
  painter.Rounded(Rect::Around(middle, Vec2(size)), {.radius = size, .top = color});
}

}  // namespace

void MapMarker::OnEnable() { Markers().Add(*this); }
void MapMarker::OnDisable() { Markers().Remove(*this); }

Vec2 Minimap::Project(Vec3 point) const {
  // Undoes the camera's turn and drops the height: at a `range` of 50, a marker 25 away on the
  // level comes out at length 0.5.
  const Vec3 seen = glm::inverse(Heading()) * (point - centre->Position());
  return Vec2(seen.x, seen.z) / range;
}

void Minimap::Paint(const Painter& painter, const Rect& rect) {
  // The helpers below use `centre` without asking again.
  if (!centre) return;
  PaintLand(painter, rect);
  // Two passes over the roster, so that sticking markers lie over the others.
  for (const bool sticks : {false, true}) {
    Markers().ForEach([&](const MapMarker& marker) {
      if (marker.active && marker.sticks == sticks) PaintMarker(painter, rect, marker);
    });
  }
  PaintArrow(painter, rect);
}

void Minimap::PaintLand(const Painter& painter, const Rect& rect) const {
  constexpr int kCorners = 48;
  std::array<PaintSurface::Vertex, kCorners> fan;
  const Quat heading = Heading();
  for (int i = 0; i < kCorners; ++i) {
    const Vec2 way(std::cos(2 * kPi * i / kCorners), std::sin(2 * kPi * i / kCorners));
    // The reverse of Project: from a direction on the map to the world point shown at the rim
    // there.
    const Vec3 world = centre->Position() + heading * Vec3(way.x, 0, way.y) * range;
    // World x and z become shares of `land_area`: from -100 to 100, an x of 50 gives 0.75.
    fan[i] = painter.MakeVertex(rect.Center() + way * rect.Size() / 2.0f,
                                (Vec2(world.x, world.z) - land_area.min) / land_area.Size(), color);
  }
  painter.surface->AddFan(land, fan);
}

void Minimap::PaintMarker(const Painter& painter, const Rect& rect, const MapMarker& marker) const {
  constexpr float kEdge = 0.9f;
  Vec2 place = Project(marker.object().Position());
  // Markers stop short of the rim. A sticking one at length 1.8 is pulled back to 0.9 in the same
  // direction, and others that far out are not drawn.
  if (glm::length(place) > kEdge) {
    if (!marker.sticks) return;
    place = Normalized(place) * kEdge;
  }
  const Vec2 middle = rect.Center() + place * rect.Size() / 2.0f;
  if (marker.icon) {
    const float size = rect.Width() * kIconSize;
    painter.Quad(marker.icon.TextureFor(size * painter.density), Rect::Around(middle, Vec2(size)),
                 {Vec2(0), Vec2(1)}, kWhite);
  } else {
    // A larger white disc beneath leaves a ring: on a map 200 wide, 20.25 under a dot of 15.
    PaintDisc(painter, middle, rect.Width() * kDotSize * 1.35f, kWhite);
    PaintDisc(painter, middle, rect.Width() * kDotSize, marker.color);
  }
}

void Minimap::PaintArrow(const Painter& painter, const Rect& rect) const {
  const float size = rect.Width() * kArrowSize;
  PaintDisc(painter, rect.Center(), size, kWhite);
  // Projecting a point just ahead of `centre` turns its heading into a direction on the map;
  // normalizing removes the effect of `range`.
  const Vec2 ahead = Normalized(Project(centre->Position() + centre->Forward()));
  // A quarter turn clockwise from `ahead`: (0, 1) gives (1, 0).
  const Vec2 aside(ahead.y, -ahead.x);
  const Vec2 middle(0.5f);
  // The tip, a tail corner, the notch and the other corner, as shares of the square round the
  // disc. The notch lies 0.12 behind the middle and the corners 0.3, which makes a dart.
  const std::array points = {middle + ahead * 0.42f, middle - ahead * 0.3f + aside * 0.3f,
                             middle - ahead * 0.12f, middle - ahead * 0.3f - aside * 0.3f};
  painter.Fan(nullptr, Rect::Around(rect.Center(), Vec2(size)), points, palette::kOrange);
}

}  // namespace platform
