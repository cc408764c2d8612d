#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace platform {

// Shows a sprite, tinted by `color`. With no sprite it is a plain rectangle.
class Picture : public Graphic {
 public:
  enum class Fit {
    kStretch,
    kContain,  // As large as fits, in its own proportions.
    kCover,    // Fills the rectangle in its own proportions, cropped.
  };
  // Which way a picture that is partly filled grows. The round one starts at the top.
  enum class FillDirection { kRight, kLeft, kUp, kDown, kClockwise };

  explicit Picture(Sprite sprite = {}, Fit fit = Fit::kContain) : sprite(std::move(sprite)), fit(fit) {}

  void Paint(const Painter& painter, const Rect& rect) override;

  Sprite sprite;
  Fit fit;
  // Above 0 the picture is nine-sliced: this much of each edge, in the sprite's own units, keeps its size
  // and the middle stretches. `fit` and `fill` then do not apply.
  float border = 0;
  float fill = 1;  // The share that shows.
  FillDirection fill_direction = FillDirection::kRight;

 private:
  void PaintSliced(const Painter& painter, const Rect& rect) const;
};

}  // namespace platform
