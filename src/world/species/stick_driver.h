#pragma once

#include "platform/render/free_look_camera.h"
#include "world/species/camera_drag.h"
#include "world/species/record.h"

namespace world {

// The user's hold on an avatar. The stick's x and a dragging finger turn the camera, the body turns after the
// camera, and the stick's y drives it.
class StickDriver {
 public:
  // Finds the scene's cameras. One that is missing is logged, and what needs it is left out.
  StickDriver(Creature& creature, const Steering& steering);

  // Once a frame.
  void Steer();
  // Once a physics step.
  void MoveFixedUpdate();

 private:
  platform::Vec2 Stick() const;
  void TurnAfterCamera();

  Creature& creature_;
  const Steering& steering_;
  platform::Handle<platform::Object> CameraTrans;
  platform::Handle<platform::FreeLookCamera> freeLookCam;
  CameraDrag drag_;
};

}  // namespace world
