#include "scenes/outdoor/pet/pet_life.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor {

using namespace platform;

namespace {

constexpr float kInterestSeconds = 1.2f;
constexpr float kFingerDistance = 1.7f * kUnitsPerMetre;  // in front of the head
constexpr Vec2 kFarthestHeadTurn{24, 14};
constexpr float kNodDegrees = 6;
// A face expects the level of the samples, of which a speaker gives a multiple.
constexpr float kRmsAtFullLoudness = 0.22f;

}  // namespace

void PetLife::SetBlendWeight(int shape, float weight) {
  shapes_[shape] = weight;
  for (const auto& [other, other_weight] : shapes_) weight = std::max(weight, other_weight);
  figure->GetFace().eyes_closed = weight / kShut;
}

void PetLife::OnFrame() {
  WatchFinger(Time::Delta());
  FollowVoice(Time::Delta());
  Fidget(Time::Delta());
}

void PetLife::OnAfterFrame() {
  if (animator->IsLive())
    figure->BoneObject(art::kHead).Turn(Euler(head_turn_ - kRight * kNodDegrees * emphasis_));
}

void PetLife::WatchFinger(float seconds) {
  const Input& input = Service<Input>();
  const Camera* camera = Camera::Main();
  const StateInfo state = animator->Current();
  interest_ = input.PointerHeld() ? kInterestSeconds : interest_ - seconds;
  if (!camera || !(state.IsTag("Idle") || state.IsTag("Talk"))) interest_ = 0;

  Vec3 turn;
  if (interest_ > 0) {
    const Vec3 head = figure->BoneObject(art::kHead).Position();
    const Vec3 finger =
        camera->ScreenToWorld(input.PointerPosition(), camera->WorldToScreen(head).z - kFingerDistance);
    const Vec3 way = glm::inverse(object().Rotation()) * (finger - head) / kFingerDistance;
    const Vec2 angles = glm::clamp(Vec2(way) * 2.0f, -1.0f, 1.0f) * kFarthestHeadTurn;
    turn = {-angles.y, angles.x, -0.25f * angles.x};
    figure->GetFace().LookAt(finger);
  } else {
    figure->GetFace().LookAhead();
  }
  if (seconds > 0) head_turn_ = SmoothDamp(head_turn_, turn, head_speed_, 0.16f, seconds);
}

// Performances have their jaws written for them, and play noises that are not the pet's own.
void PetLife::FollowVoice(float seconds) {
  float loudness = 0;
  if (animator->GetBool("Speak")) {
    for (const Handle<Speaker>& voice : voices) loudness = std::max(loudness, voice ? voice->Loudness() : 0);
  }
  figure->GetFace().Speak(loudness * kRmsAtFullLoudness);
  emphasis_ = Lerp(emphasis_, loudness, 7 * seconds);
}

void PetLife::Fidget(float seconds) {
  if (!animator->Current().IsName("Idle") || animator->InTransition() || interest_ > 0) return;
  if ((until_fidget_ -= seconds) > 0) return;
  until_fidget_ = random_.Range(3.0f, 7.0f);
  last_fidget_ = (last_fidget_ + random_.Range(1, static_cast<int>(fidgets.size()))) % fidgets.size();
  animator->CrossFade(fidgets[last_fidget_], 0.25f);
}

}  // namespace scenes::outdoor
