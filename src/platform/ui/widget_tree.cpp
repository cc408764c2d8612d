/*
 * Visits the widgets below a root depth first, a parent before its children, which is the order of
 * drawing. Each child gets its own copy of the node, so alpha, greying, clip and matrix build up
 * on the way down and never leak to a sibling.
 */
#include "platform/ui/widget_tree.h"

#include "platform/ui/canvas.h"
#include "platform/ui/group.h"

namespace platform {
namespace {

void Descend(const Object& object, WidgetNode node, Squash squash, const WidgetVisitor& visit) {
  if (const Group* group = object.Get<Group>(); group && group->IsEnabled()) {
    node.alpha *= group->alpha;
    node.takes_pointer &= group->blocks_pointer;
  }
  if (const Widget* widget = node.widget) {
    node.greyed |= widget->greyed;
    if (squash == Squash::kApply && widget->squash != Vec2(1)) {
      const Vec2 middle = node.rect.Center();
      // The shift holds the middle still: with a middle of 50 and a squash of 0.8, it is 10, and
      // 50 * 0.8 + 10 = 50.
      node.matrix *= Compose(Vec3(middle - middle * widget->squash, 0), kNoRotation, Vec3(widget->squash, 1));
    }
    visit(node);
    // Set after the visit, so it limits the children and not the widget itself.
    if (widget->clips) node.clip = node.VisibleRect();
  }
  for (const Object* child : object.Children()) {
    if (!child->IsActive() || child->Get<Canvas>()) continue;
    WidgetNode inner = node;
    // An object without a widget is not visited, but passes its parent's rectangle and matrix on
    // to those below.
    inner.widget = child->Get<Widget>();
    if (inner.widget) {
      inner.rect = inner.widget->RectWithin(node.rect);
      inner.matrix *= inner.widget->MatrixWithin(node.rect);
    }
    Descend(*child, inner, squash, visit);
  }
}

}  // namespace

bool WidgetNode::Contains(Vec2 point) const {
  if (clip && !clip->Contains(point)) return false;
  const std::optional<Vec2> local = Unproject(point, matrix);
  return local && rect.Contains(*local);
}

Rect WidgetNode::VisibleRect() const {
  const Rect bounds = BoundsOf(rect, matrix);
  return clip ? bounds.Intersection(*clip) : bounds;
}

void VisitWidgets(Widget& root, Squash squash, const WidgetVisitor& visit) {
  Descend(root.object(), {.widget = &root, .rect = root.LocalRect(), .matrix = root.Matrix()}, squash, visit);
}

Rect BoundsOf(const Rect& rect, const Mat4& matrix) {
  // Turned by 90 degrees, a rectangle of 100 by 40 gets bounds of 40 by 100.
  const Vec2 size = glm::abs(Vec2(matrix[0])) * rect.Width() + glm::abs(Vec2(matrix[1])) * rect.Height();
  return Rect::Around(Vec2(matrix * Vec4(rect.Center(), 0, 1)), size);
}

std::optional<Vec2> Unproject(Vec2 point, const Mat4& matrix) {
  const glm::mat2 plane(matrix);
  if (std::abs(glm::determinant(plane)) < 1e-12f) return std::nullopt;
  return glm::inverse(plane) * (point - Vec2(matrix[3]));
}

}  // namespace platform
