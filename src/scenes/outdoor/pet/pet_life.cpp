#include "scenes/outdoor/pet/pet_life.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/services/sky.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor {

using namespace platform;

namespace {

constexpr float kInterestSeconds = 1.2f;
constexpr float kFingerDistance = 1.7f * kUnitsPerMetre;  // in front of the head
constexpr Vec2 kFarthestHeadTurn{24, 14};
constexpr float kNodDegrees = 6;
// What the face is told of the loudest syllable: its jaw then stays short of a roar.
constexpr float kLoudestLevel = 0.2f;
constexpr float kQuietestPeak = 0.04f;
constexpr float kPeakMemory = 0.8f;  // seconds
constexpr Color kNightGlow{1.75f, 1.55f, 1.2f, 1};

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
  StayLit();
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
  float level = 0;
  if (animator->GetBool("Speak")) {
    for (const Handle<Speaker>& voice : voices) level = std::max(level, voice ? voice->Level() : 0);
  }
  // Measured against the latest peak, and cubed, a whisper and a shout both part into syllables.
  peak_ = std::max({level, peak_ * std::exp(-seconds / kPeakMemory), kQuietestPeak});
  const float loudness = std::pow(level / peak_, 3.0f);
  figure->GetFace().Speak(loudness * kLoudestLevel);
  emphasis_ = Lerp(emphasis_, loudness, 7 * seconds);
}

// The star of the scene does not sink into the dark with the rest.
void PetLife::StayLit() {
  const Sky* sky = Sky::Instance;
  const float dark = sky ? std::max(sky->Night(), 0.45f * sky->Present().gloom) : 0;
  const Color glow = Lerp(kWhite, kNightGlow, dark);
  figure->BodyView().material.color = glow;
  figure->EyesView().material.color = glow * eye_color_;
}

void PetLife::Fidget(float seconds) {
  if (!animator->Current().IsName("Idle") || animator->InTransition() || interest_ > 0) return;
  if ((until_fidget_ -= seconds) > 0) return;
  until_fidget_ = random_.Range(3.0f, 7.0f);
  last_fidget_ = (last_fidget_ + random_.Range(1, static_cast<int>(fidgets.size()))) % fidgets.size();
  animator->CrossFade(fidgets[last_fidget_], 0.25f);
}

}  // namespace scenes::outdoor
