#pragma once

#include <functional>
#include <optional>

#include "platform/ui/widget.h"

// The walk over widgets that drawing, hit tests and inspection share.
namespace platform {

// An active widget, with all that it inherits from above.
struct WidgetNode {
  // Whether a pixel is inside the widget and not clipped away.
  bool Contains(Vec2 point) const;
  // The upright rectangle round the part that is not clipped away.
  Rect VisibleRect() const;

  Widget* widget = nullptr;
  Rect rect;
  Mat4 matrix{1};
  std::optional<Rect> clip;
  float alpha = 1;
  bool takes_pointer = true;
  bool greyed = false;
};

using WidgetVisitor = std::function<void(const WidgetNode&)>;
enum class Squash { kIgnore, kApply };

// Visits `root` and the active widgets below it in drawing order, leaving out canvases within it. The visitor
// must not change the tree.
void VisitWidgets(Widget& root, Squash squash, const WidgetVisitor& visit);

Rect BoundsOf(const Rect& rect, const Mat4& matrix);
// The point of a widget's plane that `matrix` puts on `point`. Empty if the plane is flattened to nothing.
std::optional<Vec2> Unproject(Vec2 point, const Mat4& matrix);

}  // namespace platform
