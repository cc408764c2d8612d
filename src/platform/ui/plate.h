#pragma once

#include "platform/ui/graphic.h"

namespace platform {

// A rounded rectangle in `color`, sharp at any size: the stuff of buttons, cards, bubbles and bars. Its
// highlights and its lip follow from the colour, so changing that recolours the whole.
class Plate : public Graphic {
 public:
  static constexpr float kRound = 1e6f;  // A radius that makes a disc or a pill.

  struct Style {
    float radius = 32;
    float outline = 0;                // Width of a line along the inside of the edge; for opaque colours.
    Color outline_color{0, 0, 0, 0};  // Clear: a deep shade of the plate's colour.
    float lip = 0;                    // Height of the darker edge below the face.
    float shadow = 0;                 // How far a soft shadow spreads.
    bool glossy = false;
  };

  Plate() = default;
  Plate(Color face, const Style& style) : style(style) { color = face; }

  void Paint(const Painter& painter, const Rect& rect) override;

  Style style;
  float fill = 1;  // The share of the width that it covers, from the left.
};

// The colour darker and warmer by `amount`, from 0 to 1, as a painter would shade it.
Color Deepened(const Color& color, float amount);

}  // namespace platform
