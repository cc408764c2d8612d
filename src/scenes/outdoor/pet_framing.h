#pragma once

#include "platform/core.h"

namespace scenes::outdoor {

// Beside the stage's camera and its CameraFit. However near a sequence brings the camera, the lens keeps the
// whole pet in the picture, with its feet above the buttons. A shake of the camera's rig still shows.
class PetFraming : public platform::Component {
 public:
  // Moves the picture over for a page that covers part of it, in the terms of Camera::lens_shift.
  platform::Vec2 aside;

 private:
  void OnCreate() override;
  void OnAfterFrame() override;
  // How far a point of the stage lies above the line of sight, for each unit of its distance.
  float SlopeTo(platform::Vec3 on_stage) const;
  float PetHeight() const;

  float tallest_ = 0, lowest_toes_ = 0;  // as slopes
};

}  // namespace scenes::outdoor
