#include "scenes/outdoor/pet_framing.h"

#include "minigames/common/camera_fit.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor {

using namespace platform;

namespace {

constexpr Vec3 kToes{0, 0, 0.35f}, kCrown{0, 2.1f, 0};
// How far a close-up may depart from the picture at rest.
constexpr float kLargestGrowth = 1.16f;
constexpr float kDeepestDrop = 0.025f;
// On a wide screen the buttons and the banner reach higher.
constexpr float kWideScreenLift = 0.035f;

}  // namespace

void PetFraming::OnCreate() {
  tallest_ = PetHeight() * kLargestGrowth;
  lowest_toes_ = SlopeTo(kToes) - kDeepestDrop;
}

void PetFraming::OnAfterFrame() {
  const float widening = std::max(PetHeight() / tallest_, 1.0f);
  object().Get<minigames::CameraFit>()->Widen(widening);
  Camera& camera = *object().Get<Camera>();
  float lift = std::max(lowest_toes_ * widening - SlopeTo(kToes), 0.0f);
  if (camera.Aspect() > 1) lift += kWideScreenLift * widening;
  camera.lens_shift = aside + Vec2(0, lift / std::tan(Radians(camera.field_of_view / 2)));
}

float PetFraming::SlopeTo(Vec3 on_stage) const {
  const Vec3 seen = glm::inverse(object().LocalRotation()) * (InWorld(on_stage) - object().LocalPosition());
  return seen.y / seen.z;
}

float PetFraming::PetHeight() const { return SlopeTo(kCrown) - SlopeTo(kToes); }

}  // namespace scenes::outdoor
