/*
 * Stores the camera's first lens settings and recomputes from them on each resize or Widen, so
 * that repeated calls do not add up.
 */
#include "minigames/common/camera_fit.h"

#include "platform/core.h"
#include "platform/device/screen.h"

namespace minigames {

using namespace platform;

void CameraFit::OnCreate() {
  const Camera& camera = *object().Get<Camera>();
  field_of_view_ = camera.field_of_view;
  half_height_ = camera.half_height;
  Service<Screen>().resized.Subscribe(*this, [this] { Fit(); });
  Fit();
}

void CameraFit::Widen(float factor) {
  extra_widening_ = factor;
  Fit();
}

void CameraFit::Fit() {
  Camera& camera = *object().Get<Camera>();
  // An aspect of 0.45 against a design of 0.5625 gives 1.25; a wider screen stays at 1.
  const float widening = extra_widening_ * std::max(1.0f, design_aspect_ / camera.Aspect()) *
                         (camera.Aspect() > 1 ? wide_screen_widening : 1);
  camera.half_height = half_height_ * widening;
  // Scales the visible extent, not the angle: 90 degrees at 1.25 become about 102.7.
  camera.field_of_view = 2 * Degrees(std::atan(std::tan(Radians(field_of_view_ / 2)) * widening));
}

}  // namespace minigames
