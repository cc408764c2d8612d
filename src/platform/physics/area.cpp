/*
 * Tests points against rectangles in their objects' own space. Areas enter a roster while enabled,
 * and AreaAt() searches it.
 */
#include "platform/physics/area.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"

namespace platform {

bool Area::Contains(Vec2 point) const {
  const Mat4& world = object().WorldMatrix();
  // Keeps the x and y parts of the object's first two axes, so depth plays no part.
  const glm::mat2 axes(world);
  if (glm::determinant(axes) == 0) return false;  // scaled to nothing, or seen edge on
  const Vec2 local = glm::inverse(axes) * (point - Vec2(world[3]));
  return glm::all(glm::lessThanEqual(glm::abs(local - center), size / 2.0f));
}

void Area::OnEnable() { Service<Roster<Area>>().Add(*this); }
void Area::OnDisable() { Service<Roster<Area>>().Remove(*this); }

Area* AreaAt(Vec2 point) {
  Area* front = nullptr;
  Service<Roster<Area>>().ForEach([&](Area& area) {
    if (!area.Contains(point)) return;
    // Strictly less, so at equal depth the area met first stays.
    if (!front || area.object().Position().z < front->object().Position().z) front = &area;
  });
  return front;
}

}  // namespace platform
