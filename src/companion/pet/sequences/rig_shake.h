#pragma once

#include "platform/animation/tween.h"

namespace companion {

// Jolts the rig that holds the camera to and fro along the diagonal, and brings it back to rest.
class RigShake {
 public:
  platform::Handle<platform::Object> CameraSet;
  // Jolts, the last of which is the way home.
  int MaxShakeCount = 15;
  // The farthest it strays along each axis.
  float radio = 0.2f;
  float ShakeInterval = 0.1f;

 protected:
  // Gives the tween of the last jolt, which has only just begun.
  platform::Task<platform::Tween> Jolt();

  platform::Vec3 mCurPos;  // at rest
};

}  // namespace companion
