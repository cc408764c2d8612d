/*
 * Sets position and scale anew each frame from the screen's present orientation, so a turn of the
 * device needs no event to take effect.
 */
#pragma once

#include "platform/core.h"
#include "platform/device/screen.h"
#include "platform/ui/widget.h"

namespace scenes {

// Moves and scales its widget while the screen is wider than high.
class LandscapeForm : public platform::Component {
 public:
  LandscapeForm(platform::Vec2 position, float scale) : position_(position), scale_(scale) {}

  // The portrait position is kept before the first frame can overwrite it. The scale is not kept:
  // portrait sets it back to 1.
  void OnStart() override { portrait_position_ = platform::WidgetOf(*this).AnchoredPosition(); }
  void OnFrame() override {
    using namespace platform;
    const bool landscape = Service<Screen>().GetOrientation() == Orientation::kLandscape;
    WidgetOf(*this).SetAnchoredPosition(landscape ? position_ : portrait_position_);
    object().SetLocalScale(landscape ? scale_ : 1);
  }

 private:
  platform::Vec2 position_, portrait_position_;
  float scale_;
};

}  // namespace scenes
