/*
 * Sorts the active child widgets into lines, adds up the room they need and then moves each one
 * into place. Arrange does this in order: MakeLines measures, the own widget is resized if it
 * should fit, and only then is its rectangle read and handed line by line to PlaceLine. Widgets
 * keep their anchors and are moved by their anchored position alone.
 */
#include "platform/ui/layout.h"

namespace platform {

std::vector<Layout::Line> Layout::MakeLines(float width) const {
  std::vector<Line> lines;
  for (const Object* child : object().Children()) {
    Widget* widget = child->IsActive() ? child->Get<Widget>() : nullptr;
    if (!widget) continue;
    // An inner layout that fits its children must settle its size before it is measured here. Its
    // own Arrange does the same for those below it.
    if (Layout* inner = child->Get<Layout>(); inner && (inner->fits_width || inner->fits_height))
      inner->Arrange();
    const Vec2 size = widget->Size();
    // In a flow 300 wide with spacing 10, two children of 140 make 290 and share a line; a third
    // would make 440 and starts the next. A child wider than the room still gets a line.
    const bool starts_line =
        lines.empty() || (columns == kFlow ? lines.back().size.x + spacing.x + size.x > width
                                           : std::ssize(lines.back().widgets) == columns);
    // The negative start cancels the spacing added before the first child: -10 + 10 + 140 = 140.
    if (starts_line) lines.push_back({.size = {-spacing.x, 0}});
    Line& line = lines.back();
    line.widgets.push_back(widget);
    line.size = {line.size.x + spacing.x + size.x, std::max(line.size.y, size.y)};
  }
  return lines;
}

void Layout::Arrange() {
  Widget& own = WidgetOf(*this);
  const std::vector<Line> lines = MakeLines(own.Size().x - padding.Total().x);
  // The same trick for the height. Without lines it stays 0, so a fitted widget shrinks to its
  // padding.
  Vec2 needed(0, lines.empty() ? 0 : -spacing.y);
  for (const Line& line : lines)
    needed = {std::max(needed.x, line.size.x), needed.y + spacing.y + line.size.y};
  if (fits_width) own.SetWidth(needed.x + padding.Total().x);
  if (fits_height) own.SetHeight(needed.y + padding.Total().y);

  const Rect outer = own.LocalRect();
  const Rect room{outer.min + padding.low, outer.max - padding.high};
  // With 500 units of room and 300 needed, a `gravity.y` of 0.5 starts 100 below the top, and 1
  // starts at the top.
  float top = room.max.y - (room.Height() - needed.y) * (1 - gravity.y);
  for (const Line& line : lines) {
    const float left = room.min.x + (stretches ? 0 : (room.Width() - line.size.x) * gravity.x);
    PlaceLine(line, {{left, top - line.size.y}, {room.max.x, top}}, outer);
    top -= line.size.y + spacing.y;
  }
}

void Layout::PlaceLine(const Line& line, const Rect& strip, const Rect& outer) const {
  // A row or flow shares the width among the children it has. A grid divides by its columns, so a
  // short last line keeps the same cell width.
  const float cells = columns == kRow || columns == kFlow ? line.widgets.size() : columns;
  float left = strip.min.x;
  for (Widget* widget : line.widgets) {
    // A strip of 320 with spacing 10 and 3 cells gives 330 / 3 - 10 = 100 each.
    if (stretches) widget->SetWidth((strip.Width() + spacing.x) / cells - spacing.x);
    const Vec2 size = widget->RectWithin(outer).Size();
    const Vec2 corner(left, strip.min.y + (strip.Height() - size.y) * gravity.y);
    // The point that the anchored position is counted from. Taking it off puts the widget on the
    // same spot whatever its anchors and pivot are.
    const Vec2 anchor =
        outer.min + glm::mix(widget->anchor_min, widget->anchor_max, widget->pivot) * outer.Size();
    widget->SetAnchoredPosition(corner + size * widget->pivot - anchor);
    left += size.x + spacing.x;
  }
}

Object& AddGrid(Object& parent, std::string name, const Place& place, int columns, float spacing) {
  return AddWidget(parent, std::move(name), place).object().Add<Layout>(columns, spacing).object();
}

Object& AddRow(Object& parent, std::string name, const Place& place, float spacing) {
  return AddGrid(parent, std::move(name), place, Layout::kRow, spacing);
}

Object& AddColumn(Object& parent, std::string name, const Place& place, float spacing) {
  return AddGrid(parent, std::move(name), place, 1, spacing);
}

}  // namespace platform
