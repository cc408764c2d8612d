/*
 * Makes the avatar easy to see and lively. DressToBeSeen compares the body colour of each skin
 * with the colours of the scene and puts on the winning texture. LookRoundWhenIdle adds a
 * component that counts the idle time, turns it into a repeating round of waiting and looking, and
 * spreads a smoothed turn over the spine, neck and head on top of their current pose.
 */
#include "scenes/walk/avatar_charm.h"

#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace scenes {

using namespace platform;

namespace {

// A distance between colours whose channels run from 0 to 1. Contrast beyond this earns a skin
// nothing more.
constexpr float kClearlyApart = 0.5f;

// It waits, looks for a while, looks away, and so on.
constexpr float kPatienceSeconds = 0.8f;
constexpr float kLookSeconds = 4;
// Each round waits until 0.8 seconds, looks until 4.8 and looks away until 6.5, so two looks lie
// 2.5 seconds apart.
constexpr float kRoundSeconds = 6.5f;
constexpr float kFarthestTurn = 125;

// How the turn is shared, from the chest up.
constexpr std::pair<art::Bone, float> kTwist[] = {{art::kSpine2, 0.12f}, {art::kNeck0, 0.14f},
                                                  {art::kNeck1, 0.14f},  {art::kNeck2, 0.14f},
                                                  {art::kNeck3, 0.16f},  {art::kHead, 0.3f}};

float Apart(Color a, Color b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)); }

class LooksRound : public Component {
 public:
  LooksRound(art::Figure& figure, std::function<bool()> is_at_ease)
      : figure_(figure), is_at_ease_(std::move(is_at_ease)) {}

  void OnAfterFrame() override {
    const bool idle = Service<Input>().Stick() == Vec2(0) && is_at_ease_();
    idle_seconds_ = idle ? idle_seconds_ + Time::Delta() : 0;
    // Negative during the wait. Any input resets the idle time, which gives -0.8 here and so ends
    // a look at once.
    const float moment = Repeat(idle_seconds_, kRoundSeconds) - kPatienceSeconds;
    const Camera* camera = Camera::Main();
    const bool looks = camera && moment > 0 && moment < kLookSeconds;

    art::Face& face = figure_.GetFace();
    face.smile = looks ? 1 : 0;
    looks ? face.LookAt(camera->object().Position()) : face.LookAhead();
    if (Time::Delta() > 0) {
      // Steering brings the head back faster than idling turns it.
      turn_ = SmoothDamp(turn_, looks ? TurnTo(*camera) : 0, speed_, idle ? 0.3f : 0.1f, Time::Delta());
    }
    // The shares add up to 1 and each joint carries those above it, so the head ends up with the
    // whole turn: of 125 degrees the chest takes 15 and the head itself 37.5. The joints must go
    // from the chest up, since each one's rotation is read after its parent has moved.
    for (const auto& [bone, share] : kTwist) {
      Object& joint = figure_.BoneObject(bone);
      joint.SetRotation(AngleAxis(turn_ * share, kUp) * joint.Rotation());
    }
  }

 private:
  float TurnTo(const Camera& camera) const {
    const Vec3 way = Flat(camera.object().Position() - object().Position());
    const float bearing = SignedAngle(Flat(object().Forward()), way, kUp);
    // With the camera straight behind either shoulder will do, and it keeps to the one it has chosen.
    const bool behind = std::abs(bearing) > kFarthestTurn;
    // At a turn of -60 and a bearing of 170 this gives -125, not 125. Otherwise a camera drifting
    // from 179 to -179 would swing the head across from one shoulder to the other.
    return behind ? std::copysign(kFarthestTurn, std::abs(turn_) > 1 ? turn_ : bearing) : bearing;
  }

  art::Figure& figure_;  // on this object
  std::function<bool()> is_at_ease_;
  float idle_seconds_ = 0;
  float turn_ = 0;
  float speed_ = 0;
};

}  // namespace

void DressToBeSeen(art::Figure& figure, std::span<const Color> scene) {
  // A pet's skins differ boldly, and fit any body.
  const art::Look& toy = art::FindLook(figure.GetLook().name, art::Quality::kPet);
  int best = 0;
  float best_contrast = 0;
  for (int skin = 0; skin < art::kSkinCount; ++skin) {
    // A skin is as good as its distance from the closest scene colour, capped. With distances of
    // 0.3, 0.6 and 0.9 the second skin wins, as the third only ties with it at 0.5. Without scene
    // colours the first skin wins.
    float contrast = kClearlyApart;
    for (const Color color : scene) contrast = std::min(contrast, Apart(art::SkinOf(toy, skin).body, color));
    if (contrast <= best_contrast) continue;
    best = skin;
    best_contrast = contrast;
  }
  figure.BodyView().material.texture = art::SkinTexture(toy, best);
}

void LookRoundWhenIdle(art::Figure& figure, std::function<bool()> is_at_ease) {
  figure.object().Add<LooksRound>(figure, std::move(is_at_ease));
}

}  // namespace scenes
