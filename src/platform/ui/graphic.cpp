/*
 * Paints an object's graphics one over the other, passing over those that are disabled or wholly
 * transparent.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/object.h"

namespace platform {

void PaintGraphics(const Object& object, const Painter& painter, const Rect& rect) {
  for (Graphic* graphic : object.All<Graphic>()) {
    if (graphic->IsEnabled() && graphic->color.a > 0) graphic->Paint(painter, rect);
  }
}

}  // namespace platform
