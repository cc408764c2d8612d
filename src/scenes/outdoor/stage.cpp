/*
 * Places the outdoor camera, its viewpoints and the ground shadows, turning stage metres into
 * world units on the way.
 */
#include "scenes/outdoor/stage.h"

#include "minigames/common/camera_fit.h"
#include "platform/render/blob_shadow.h"
#include "scenes/outdoor/pet_framing.h"

namespace scenes::outdoor {

using namespace platform;

namespace {

constexpr Vec3 kEye{0, 1.8f, 6.2f};
constexpr Vec3 kMiddleOfPicture{0, 1.02f, 0};
constexpr float kFieldOfView = 38;

}  // namespace

Object& NewStage(std::string name) {
  // The half turn and the scale do for children what InWorld does for points: (1, 2, 3) lands at
  // (-8, 16, -24).
  return NewObject(std::move(name)).SetLocalPose({}, Euler(0, 180, 0), Vec3(kUnitsPerMetre));
}

Object& AddStageCamera() {
  Object& eye = NewObject("CameraRig").AddChild("Camera");
  Camera& camera = eye.SetPosition(InWorld(kEye)).LookAt(InWorld(kMiddleOfPicture)).Add<Camera>();
  camera.field_of_view = kFieldOfView;
  camera.near_plane = 0.4f * kUnitsPerMetre;
  camera.far_plane = 200 * kUnitsPerMetre;
  camera.shadows = false;  // Soft patches cost a fraction of drawing the pet twice.
  eye.Add<minigames::CameraFit>();
  // PetFraming measures the resting picture from this pose in its OnCreate, so the camera is
  // placed first.
  eye.Add<PetFraming>();
  return eye;
}

Object& NewViewpoint(Vec3 eye, Vec3 looking_at) {
  return NewObject("Viewpoint").SetPosition(InWorld(eye)).LookAt(InWorld(looking_at));
}

void AddGroundShadow(Object& object, Vec2 radii) {
  BlobShadow& shadow = object.Add<BlobShadow>(radii);
  // The height ignores the object's position, so a hop leaves the patch on the ground.
  shadow.ground_height = [](Vec3) { return 0.01f * kUnitsPerMetre; };
  shadow.fade_height = 4 * kUnitsPerMetre;
}

}  // namespace scenes::outdoor
