#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace platform {

// Lines up the active children of its widget in every frame, in their order. They keep their own sizes.
//
//   AddColumn(card, "Choices", Place::Fill(40), 24);
class Layout : public Component {
 public:
  static constexpr int kRow = 1 << 30;  // As `columns`: everything side by side.
  static constexpr int kFlow = 0;       // As `columns`: as many as fit the width.

  explicit Layout(int columns = 1, float spacing = 0) : columns(columns), spacing(spacing) {}

  // Arranges now, for code that needs the result before the frame ends.
  void Arrange();

  int columns;
  Vec2 spacing;
  Insets padding;
  Vec2 gravity = anchor::kCenter;  // Where the children gather when there is room to spare.
  bool stretches = false;          // Shares the width evenly between the children of each line.
  bool fits_width = false;         // Sizes its own widget to the children.
  bool fits_height = false;

 private:
  struct Line {
    std::vector<Widget*> widgets;
    Vec2 size{0};
  };

  void OnEnable() override { Arrange(); }
  void OnAfterFrame() override { Arrange(); }
  std::vector<Line> MakeLines(float width) const;
  void PlaceLine(const Line& line, const Rect& strip, const Rect& outer) const;
};

// New widgets with a Layout; add the children to the object that is returned.
Object& AddRow(Object& parent, std::string name, const Place& place, float spacing);
Object& AddColumn(Object& parent, std::string name, const Place& place, float spacing);
Object& AddGrid(Object& parent, std::string name, const Place& place, int columns, float spacing);

}  // namespace platform
