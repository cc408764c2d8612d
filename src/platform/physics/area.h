#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace platform {

// A rectangle in its object's x-y plane that a flat game can find under the finger. It stops nothing.
class Area : public Component {
 public:
  explicit Area(Vec2 area_size = Vec2(1), Vec2 area_center = Vec2(0))
      : size(area_size), center(area_center) {}

  // In the object's own space.
  Vec2 size;
  Vec2 center;

  // Takes a world x and y, whatever the depth.
  bool Contains(Vec2 point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The switched-on area at a world x and y, or null. Of several, the one with the least z, then the oldest.
Area* AreaAt(Vec2 point);

}  // namespace platform
