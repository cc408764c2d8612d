#pragma once

#include "platform/core.h"
#include "platform/render/line_view.h"

namespace minigames::GameDrawLine {

// Draws a line as one piece between each two points. Pieces reach half the width beyond their points, and so
// overlap at corners.
class LineStroke : public platform::Component {
 public:
  // Both hold for the pieces made from now on.
  void SetColor(platform::Color color) { color_ = color; }
  void SetWidth(float width) { lineWidth = width; }

  // A point that it has already is ignored.
  void AddPoint(platform::Vec3 point);
  // Keeps so many of the first points.
  void CutTo(size_t count);

  const std::vector<platform::Vec3>& Points() const { return points; }

  platform::Template piece;  // with a LineView
  platform::TextureRef lineTexture;

 private:
  float lineWidth = 0;
  platform::Color color_;
  std::vector<platform::Vec3> points;
  std::vector<platform::Handle<platform::LineView>> linePieces;
};

}  // namespace minigames::GameDrawLine
