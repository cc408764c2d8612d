#pragma once

#include <map>

#include "art/creature/figure.h"
#include "companion/pet/player_ani_controller.h"

namespace scenes::outdoor {

// What keeps the pet alive between its performances: it watches the finger, fidgets when left alone, and
// moves its mouth and head to its voice. It also stands for the figure's eyes.
class PetLife : public companion::PetEyes {
 public:
  platform::Handle<art::Figure> figure;
  platform::Handle<platform::Animator> animator;
  // The mouth follows the loudest.
  std::vector<platform::Handle<platform::Speaker>> voices;
  // The states that it may drift into from "Idle".
  std::vector<std::string> fidgets;

  void SetBlendWeight(int shape, float weight) override;
  void SetAutoBlink(bool blinks) override { figure->GetFace().auto_blink = blinks; }

  void OnStart() override { eye_color_ = figure->EyesView().material.color; }
  void OnFrame() override;
  void OnAfterFrame() override;

 private:
  void WatchFinger(float seconds);
  void FollowVoice(float seconds);
  void Fidget(float seconds);
  void StayLit();

  std::map<int, float> shapes_;
  platform::Random random_;  // its own, so that idling leaves the game's numbers alone
  float until_fidget_ = 4;
  size_t last_fidget_ = 0;
  float interest_ = 0;        // seconds for which it still watches where the finger was
  platform::Vec3 head_turn_;  // Euler angles, on top of the clip's
  platform::Vec3 head_speed_;
  float peak_ = 0;
  float emphasis_ = 0;
  platform::Color eye_color_;
};

}  // namespace scenes::outdoor
