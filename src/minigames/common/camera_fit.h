#pragma once

#include "platform/render/camera.h"

namespace minigames {

// Beside a camera that was set up for a screen of `design_aspect`: on a narrower screen it opens the lens,
// so that nothing is lost at the sides.
class CameraFit : public platform::Component {
 public:
  explicit CameraFit(float design_aspect = 9.0f / 16) : design_aspect_(design_aspect) {}

  // Opens the lens by a further factor, until the next call.
  void Widen(float factor);

  // How much more the lens opens on a screen that is wider than it is tall.
  float wide_screen_widening = 1;

 private:
  void OnCreate() override;
  void Fit();

  float design_aspect_;
  float extra_widening_ = 1;
  float field_of_view_ = 0;
  float half_height_ = 0;
};

}  // namespace minigames
