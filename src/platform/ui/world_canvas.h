#pragma once

#include <string>

#include "platform/render/view.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"

namespace platform {

// The root of a tree of widgets that stands in the scene, such as a health bar: one widget unit is one unit
// of its object's space, and it reads rightly to a camera that looks along its +z. Children that are anchored
// in the middle are where their objects are, so they may be moved and turned in the world like any other. It
// takes no touches and does not clip. `material` gives its draw order, depth test and fog.
class WorldCanvas : public View {
 public:
  WorldCanvas();

  // Round its own widget and its direct children.
  Bounds WorldBounds() const override;

  bool faces_camera = false;

 private:
  void Submit(DrawQueue& queue) const override;
};

// A new child of `parent` that is a world canvas of this size; add widgets to its object.
WorldCanvas& AddWorldCanvas(Object& parent, std::string name, Vec2 size);

// Text in the scene, as large as fits a box of this size about the new child's origin.
Label& AddWorldText(Object& parent, std::string name, Wording text, Vec2 size);

}  // namespace platform
