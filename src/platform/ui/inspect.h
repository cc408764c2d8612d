#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

// The screen as a player finds it: for the test player and tests, and for a notice that keeps off the
// buttons. Points are in pixels, y up.
namespace platform {

// The texts of the labels that are on the screen and not faded out, in drawing order, then those in the
// world.
std::vector<std::string> VisibleTexts();

// Marks a widget that is meant to lie over controls, such as a finger showing where to tap: it hides none
// of them.
class DrawnOverControls : public Component {};

struct LiveControl {
  std::string name;
  Vec2 point;  // A touch here reaches it.
  Rect rect;   // Round what of it is on the screen.
  // All of it shows: it lies within the screen, and nothing drawn after it lies over it, whether or not that
  // takes touches.
  bool whole = true;
};

// The buttons, toggles, sliders and fields that are visible, interactable and not covered, in drawing order.
std::vector<LiveControl> LiveControls();

// A point at which a touch reaches a visible widget of that name: no other widget is in the way. Empty if
// there is no such widget, or it is wholly covered.
std::optional<Vec2> UncoveredPoint(std::string_view name);

// Whether a touch at this point would stop at a widget.
bool IsCoveredByUi(Vec2 point);

}  // namespace platform
