/*
 * Grows and shortens a drawn line, keeping one piece for each point after the first.
 */
#include "minigames/puzzles/draw_line/line_stroke.h"

namespace minigames::GameDrawLine {

using namespace platform;

void LineStroke::AddPoint(Vec3 point) {
  if (std::ranges::count(points, point) > 0) return;
  points.push_back(point);
  if (points.size() < 2) return;
  const size_t last = points.size() - 1;
  LineView& view =
      *Instantiate(piece, object()).SetName(fmt::format("LinePiece-[{},{}]", last - 1, last)).Get<LineView>();
  view.points = {points[last - 1], point};
  view.width = lineWidth;
  view.material.color = color_;
  view.material.texture = lineTexture;
  linePieces.emplace_back(view);
}

// Cutting 5 points to 3 takes the 4 pieces down to 2. The minimum keeps a larger count from adding
// points.
void LineStroke::CutTo(size_t count) {
  points.resize(std::min(points.size(), count));
  for (; !linePieces.empty() && linePieces.size() >= count; linePieces.pop_back())
    linePieces.back()->object().Destroy();
}

}  // namespace minigames::GameDrawLine
