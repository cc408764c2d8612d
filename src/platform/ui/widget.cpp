/*
 * Derives each widget's rectangle and matrix from its anchors, pivot and size delta. Nothing is
 * cached: a call climbs through the parents as far as it needs, at most to the canvas, whose
 * middle is the origin. A changed field therefore counts at once, and repeated calls repeat the
 * climb.
 */
#include "platform/ui/widget.h"

#include "platform/ui/canvas.h"
#include "platform/ui/widget_tree.h"

namespace platform {
namespace {

Rect ParentRect(const Widget& widget) {
  const Widget* parent = widget.ParentWidget();
  return parent ? parent->LocalRect() : Rect{};
}

}  // namespace

void Widget::SetPlace(const Place& place) {
  anchor_min = place.anchor_min;
  anchor_max = place.anchor_max;
  pivot = place.pivot;
  size_delta = place.size;
  SetAnchoredPosition(place.position);
}

Vec2 Widget::AnchoredPosition() const { return Vec2(object().LocalPosition()); }

void Widget::SetAnchoredPosition(Vec2 position) {
  if (position != AnchoredPosition()) object().SetLocalPosition(Vec3(position, object().LocalPosition().z));
}

Vec2 Widget::Size() const { return LocalRect().Size(); }

void Widget::SetSize(Vec2 size) {
  // Between anchors 0 and 1 of a parent 400 wide, a size of 300 is stored as 300 - 400 = -100.
  size_delta = anchor_min == anchor_max ? size : size - (anchor_max - anchor_min) * ParentRect(*this).Size();
}

void Widget::SetOffsets(Vec2 min, Vec2 max) {
  size_delta = max - min;
  SetAnchoredPosition(min + size_delta * pivot);
}

Rect Widget::RectWithin(const Rect& parent) const {
  const Vec2 size = (anchor_max - anchor_min) * parent.Size() + size_delta;
  return {-size * pivot, size * (1.0f - pivot)};
}

Mat4 Widget::MatrixWithin(const Rect& parent) const {
  // The pivot's share of the way between the anchors: in a parent from -200 to 200, anchors 0 and
  // 1 with a pivot of 0.25 give -100.
  const Vec2 anchor = parent.min + glm::mix(anchor_min, anchor_max, pivot) * parent.Size();
  return Compose(Vec3(anchor, 0) + object().LocalPosition(), object().LocalRotation(), object().LocalScale());
}

Rect Widget::LocalRect() const {
  // Anchors on one point make the size independent of the parent, so the climb ends here.
  if (anchor_min == anchor_max) return RectWithin({});
  if (const Canvas* canvas = object().Get<Canvas>()) return Rect::Around({}, canvas->Size());
  return RectWithin(ParentRect(*this));
}

Mat4 Widget::Matrix() const {
  if (const Canvas* canvas = object().Get<Canvas>()) {
    const float scale = canvas->ScaleFactor();
    return Compose(Vec3(canvas->Size() * scale / 2.0f, 0), kNoRotation, Vec3(scale));
  }
  const Widget* parent = ParentWidget();
  return parent ? parent->Matrix() * MatrixWithin(parent->LocalRect()) : object().WorldMatrix();
}

Rect Widget::ScreenRect() const { return BoundsOf(LocalRect(), Matrix()); }

Vec2 Widget::ScreenToLocal(Vec2 screen_point) const {
  // A widget flattened to nothing has no inverse, and any point then maps to its pivot.
  return Unproject(screen_point, Matrix()).value_or(Vec2());
}

void Widget::SetScreenPosition(Vec2 screen_point) {
  const Widget* parent = ParentWidget();
  if (!parent) return;
  // Column 3 is where the pivot now lies in the parent's units; adding the difference to the
  // position leaves the anchors as they are.
  const Vec2 now(MatrixWithin(parent->LocalRect())[3]);
  SetAnchoredPosition(AnchoredPosition() + parent->ScreenToLocal(screen_point) - now);
}

Widget* Widget::ParentWidget() const {
  const Object* parent = object().Parent();
  return parent && !object().Get<Canvas>() ? parent->GetInParents<Widget>() : nullptr;
}

Widget& AddWidget(Object& parent, std::string name, const Place& place) {
  Widget& widget = parent.AddChild(std::move(name)).Add<Widget>();
  widget.SetPlace(place);
  return widget;
}

Widget& WidgetOf(const Component& component) { return component.object().GetOrAdd<Widget>(); }

}  // namespace platform
