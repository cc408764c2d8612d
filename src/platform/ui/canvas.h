#pragma once

#include <string>

#include "platform/ui/widget.h"

namespace platform {

// The root of a tree of widgets that is drawn over the scene. Its own widget covers the screen, wherever its
// object is in the hierarchy. With the default scaling the screen's short side is 1080 units, either way up,
// and its long side at least `kLeastLongSide`: a squarish screen has more units each way, so the layouts of
// both orientations keep the room they are made for.
class Canvas : public Component {
 public:
  static constexpr float kShortSide = 1080;
  static constexpr float kLeastLongSide = 1450;

  enum class Scaling {
    kShortSide,
    kReference,  // `reference` fits the screen's width at `match` 0, and its height at 1.
    kConstant,   // `constant_scale` pixels to the unit.
  };

  // Pixels to the unit.
  float ScaleFactor() const;
  // The screen in units.
  Vec2 Size() const;

  int order = 0;  // Higher is drawn later and touched first; among equals, the newer.
  Scaling scaling = Scaling::kShortSide;
  Vec2 reference{1080, 1920};
  float match = 0;
  float constant_scale = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A new canvas, at the root of the scene or below `parent`; add widgets to the object that is returned.
Object& NewCanvas(std::string name = "Canvas", int order = 0);
Object& AddCanvas(Object& parent, std::string name = "Canvas", int order = 0);

}  // namespace platform
