/*
 * Turns the pointer's pixel into a world point on a plane of constant z.
 */
#include "minigames/common/pointer_on_plane.h"

#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace minigames {

using namespace platform;

std::optional<Vec3> PointerOnPlane(float z) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  // The depth counts from the camera: with the camera at z -10, a plane at -2 is 8 away.
  return camera->ScreenToWorld(Service<Input>().PointerPosition(), z - camera->object().Position().z);
}

}  // namespace minigames
