#pragma once

#include <vector>

#include "platform/render/view.h"

namespace platform {

// A ribbon through points, turned to the camera. A texture's u runs along it from 0 to 1, and v across.
class LineView : public View {
 public:
  explicit LineView(float line_width = 0.1f, Color color = kWhite);

  std::vector<Vec3> points;  // in the world, wherever the object is
  float width;
  bool round_ends = true;  // each reaches half the width beyond its point

  Bounds WorldBounds() const override;

 private:
  void Submit(DrawQueue& queue) const override;
};

}  // namespace platform
