#pragma once

#include <string>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/place.h"

namespace platform {

// The rectangle of an object below a Canvas. Children are drawn over their parent, later ones on top.
//
// The anchored position is the object's local position, and the object's local scale and rotation apply about
// the pivot, so tweens and animation clips work on widgets as on anything else.
class Widget : public Component {
 public:
  void SetPlace(const Place& place);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // The size that results from the anchors and `size_delta`. Setting it keeps the pivot still.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }

  // The bottom left corner from `anchor_min`, and the top right corner from `anchor_max`.
  Vec2 OffsetMin() const { return AnchoredPosition() - size_delta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + size_delta; }
  void SetOffsets(Vec2 min, Vec2 max);

  // In the widget's own units, with the pivot at the origin.
  Rect LocalRect() const;
  // From the widget's own units to screen pixels, or to the world below a world canvas.
  Mat4 Matrix() const;
  // From its own units to those of a parent that has this rectangle.
  Mat4 MatrixWithin(const Rect& parent) const;
  Rect RectWithin(const Rect& parent) const;
  // The upright rectangle of pixels round the widget.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 screen_point) const;
  // Moves the pivot onto a pixel, whatever the anchors.
  void SetScreenPosition(Vec2 screen_point);

  // The nearest one above. Null for a canvas.
  Widget* ParentWidget() const;

  Vec2 anchor_min{0};
  Vec2 anchor_max{1};
  Vec2 pivot{0.5f};
  Vec2 size_delta{0};

  bool blocks_pointer = false;  // Touches stop here and count as over the UI. Controls switch it on.
  bool clips = false;           // Children show, and take touches, only inside this rectangle.
  bool greyed = false;          // Drawn without colour, children too.
  Vec2 squash{1};               // A scale about the middle that only drawing sees.
};

// A new child of `parent` that is a widget.
Widget& AddWidget(Object& parent, std::string name, const Place& place = Place::Fill());

// The same, with one more component, which is returned: AddWidget<Label>(panel, "Score", place).
template <typename T>
T& AddWidget(Object& parent, std::string name, const Place& place = Place::Fill()) {
  return AddWidget(parent, std::move(name), place).object().template Add<T>();
}

// The widget of the same object. One that fills its parent is added if there is none.
Widget& WidgetOf(const Component& component);

}  // namespace platform
