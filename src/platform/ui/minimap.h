#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace platform {

// Shows its object on every minimap while it is live and `active`.
class MapMarker : public Component {
 public:
  explicit MapMarker(Color dot_color = kWhite, Sprite picture = {})
      : color(dot_color), icon(std::move(picture)) {}

  bool active = true;
  Color color;
  Sprite icon;          // in place of the dot
  bool sticks = false;  // waits at the map's edge when it is farther off

  void OnEnable() override;
  void OnDisable() override;
};

// A round map of the land about `centre`, turned so that the way the main camera looks is up.
class Minimap : public Graphic {
 public:
  Handle<Object> centre;  // shown as an arrow
  float range = 150;      // world units from the middle to the edge
  TextureRef land;        // seen from above, with +z up
  Rect land_area;         // the world x and z that it covers

  // Where a world point shows, with the map's edge 1 from its middle.
  Vec2 Project(Vec3 point) const;

  void Paint(const Painter& painter, const Rect& rect) override;

 private:
  void PaintLand(const Painter& painter, const Rect& rect) const;
  void PaintMarker(const Painter& painter, const Rect& rect, const MapMarker& marker) const;
  void PaintArrow(const Painter& painter, const Rect& rect) const;
};

}  // namespace platform
