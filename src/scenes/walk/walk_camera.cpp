#include "scenes/walk/walk_camera.h"

#include "app/services/layout/ui_screen_orientation.h"
#include "platform/render/free_look_camera.h"

namespace scenes {

using namespace platform;

namespace {

struct Framing {
  float look_height;  // in heights of the creature
  float distance;     // times the usual
  float lowest_pitch, highest_pitch;
};

// Upright, the creature stands below the middle, to see past it. Turned, the picture is low and the buttons
// run along its foot, so the creature is in the middle and the horizon is kept in.
constexpr Framing kPortrait{1.2f, 1, -9, 38};
constexpr Framing kLandscape{0.8f, 1.3f, -6, 28};

// Goes after the FreeLookCamera of its object.
class Framer : public Component {
 public:
  Framer(const CreatureKind& kind, float distance, std::optional<float> sea_level)
      : height_(kind.height), distance_(distance), sea_level_(sea_level) {}

  void OnCreate() override { OnFrame(); }

  void OnFrame() override {
    const Framing& framing = app::UIScreenOrientation::CheckLandscape() ? kLandscape : kPortrait;
    FreeLookCamera& orbit = *object().Get<FreeLookCamera>();
    orbit.look_height = framing.look_height * height_;
    orbit.distance = framing.distance * distance_;
    orbit.lowest_pitch = framing.lowest_pitch;
    orbit.highest_pitch = framing.highest_pitch;
  }

  // From above the water a diver cannot be seen, so the camera goes under with it.
  void OnAfterFrame() override {
    constexpr float kUnderSurface = 1.5f;
    if (!sea_level_) return;
    const Vec3 swimmer = object().Get<FreeLookCamera>()->target->Position() + kUp * (height_ / 2);
    const float ceiling = *sea_level_ - kUnderSurface;
    if (swimmer.y > ceiling || object().Position().y < ceiling) return;
    object().SetPosition(Flat(object().Position()) + kUp * ceiling).LookAt(swimmer);
  }

 private:
  float height_;
  float distance_;
  std::optional<float> sea_level_;
};

}  // namespace

void FollowWithCamera(const WalkStage& stage, Object& avatar, const CreatureKind& kind) {
  const float distance = 10 + 1.5f * kind.height + 0.55f * kind.length;
  Object& eye = stage.camera.object();
  auto& orbit = eye.Add<FreeLookCamera>();
  orbit.target = avatar;
  orbit.vertical = 0.46f;
  orbit.ground_clearance = 2;
  eye.Add<Framer>(kind, distance, stage.IsSea() ? stage.Land().water_level : std::nullopt);
  KeepViewClear(stage, distance);
}

}  // namespace scenes
