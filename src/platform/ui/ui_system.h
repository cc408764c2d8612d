#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/widget_tree.h"

namespace platform {

class DrawList;

// The service behind the canvases: hands them the frame's touches, and paints them when a frame is drawn.
class UiSystem : public System {
 public:
  UiSystem();

  void RouteInput() override { router.Route(); }

  // Every active widget of every canvas, in drawing order.
  void VisitAll(Squash squash, const WidgetVisitor& visit);
  // The topmost widget that stops a touch at this pixel, or null.
  Widget* WidgetAt(Vec2 point);
  void Paint(DrawList& list);

  Roster<Canvas> canvases;
  PointerRouter router;
};

// Whether touches stop at this widget.
bool StopsPointer(const WidgetNode& node);

}  // namespace platform
