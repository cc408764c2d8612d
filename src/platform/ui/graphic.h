#pragma once

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace platform {

struct Painter;

// Something drawn in the rectangle of its object's Widget while it is enabled. Several on one object are
// drawn in the order they were added. None of them stops touches: see Widget::blocks_pointer.
class Graphic : public Component {
 public:
  // Called only for frames that are drawn.
  virtual void Paint(const Painter& painter, const Rect& rect) = 0;

  Color color{1, 1, 1, 1};
};

// Paints the enabled graphics of one object.
void PaintGraphics(const Object& object, const Painter& painter, const Rect& rect);

}  // namespace platform
