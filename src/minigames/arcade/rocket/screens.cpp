/*
 * Moves the rocket's screens frame by frame: fades a screen's group, fills a bar, grows a button
 * and times a logo before its scene loads. Callers set a target or a flag, and the OnFrame methods
 * bring what is shown towards it. The tutorial's state is kept in two preferences, a string and a
 * number, which TutorialShow reads when it starts.
 */
#include "minigames/arcade/rocket/screens.h"

#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/physics/collider.h"
#include "platform/render/view.h"
#include "platform/scene/scenes.h"
#include "platform/ui/picture.h"
#include "platform/ui/plate.h"

namespace minigames::rocket {

using namespace platform;

namespace {

constexpr char kTutorialSeenKey[] = "ShowTutorial";

UIScreenDisplay& TutorialScreen() { return *FindObject("Tutorial")->Get<UIScreenDisplay>(); }

}  // namespace

void UIScreenDisplay::OnCreate() {
  cGroup = object().GetOrAdd<Group>();
  targetAlpha = cGroup->alpha;
}

void UIScreenDisplay::Show() {
  targetAlpha = 1;
  Activate();
}

void UIScreenDisplay::Hide() {
  targetAlpha = 0;
  Disable();
}

void UIScreenDisplay::OnFrame() {
  // Each frame covers a tenth of the remaining distance, which alone would never arrive, so the
  // ends snap: from 0 to 1 takes 44 frames. kSnap must stay below kShare, or the first step from
  // 0, to 0.1, would be put back to 0.
  constexpr float kShare = 0.1f, kSnap = 0.01f;
  float& alpha = cGroup->alpha;
  alpha = Lerp(alpha, targetAlpha, kShare);
  if (alpha <= kSnap) alpha = 0;
  if (alpha >= 1 - kSnap) alpha = 1;
  if (content) content->SetActive(alpha > 0);
}

void UIFillBarControl::OnCreate() {
  for (Graphic* graphic : object().AllInChildren<Graphic>()) {
    if (graphic->object().Name() == "FillImage") fillImage = graphic;
  }
  for (Label* text : object().AllInChildren<Label>()) {
    if (text->object().Name() == "FillText") fillText = text;
  }
}

void UIFillBarControl::OnFrame() {
  if (auto* picture = dynamic_cast<Picture*>(fillImage.Get())) picture->fill = Clamp01(fillAmount);
  if (auto* plate = dynamic_cast<Plate*>(fillImage.Get())) plate->fill = Clamp01(fillAmount);
  if (fillText) fillText->SetText(label);
}

void TutorialShow::OnStart() {
  const std::string tutorialState = Prefs().GetString(kKey);
  // The very first start only writes "show"; later starts show the tutorial until either
  // preference rules it out.
  if (tutorialState.empty()) {
    Prefs().SetString(kKey, "show");
  } else if (tutorialState != "hide" && Prefs().GetInt(kTutorialSeenKey) == 0) {
    TutorialScreen().Show();
  } else {
    object().Parent()->Get<UIScreenDisplay>()->Hide();
  }
}

void TutorialShow::DontShow() {
  TutorialScreen().Hide();
  Prefs().SetString(kKey, "hide");
}

void SetUI::SetTutorialState() { Prefs().SetInt(kTutorialSeenKey, 1); }

void ActivateButtonAfterTime::OnStart() {
  object().Get<Collider>()->SetEnabled(false);
  started = false;
  timer = timeToActivate;
}

void ActivateButtonAfterTime::OnFrame() {
  if (!started) return;
  timer -= Time::Delta();
  if (timer <= 0) {
    object().Get<Collider>()->SetEnabled(true);
    SetEnabled(false);
  }
  // Once the timer is down the scale is set without dividing, so timeToActivate may be 0.
  object().SetLocalScale(timer <= 0 ? finalScale
                                    : Lerp(initialScale, finalScale, 1 - timer / timeToActivate));
}

void LogoAppears::OnFrame() {
  constexpr float kFadeSpeed = 0.5f, kNever = 1e6f;
  float& alpha = object().Get<View>()->material.color.a;
  if (!finished) {
    // The cap makes the end exactly 1, which the test below relies on. From 0 the fade takes 2
    // seconds.
    alpha = std::min(alpha + kFadeSpeed * Time::Delta(), 1.0f);
    if (alpha == 1) {
      object().Get<Speaker>()->Play();
      finished = true;
      timer = timeToLoad;
    }
  }
  timer -= Time::Delta();
  if (timer > 0) return;
  Service<Scenes>().Load(loadScene);
  // Puts the timer far off, so that the next frames do not ask for the scene again.
  timer = kNever;
}

void RateApp::Rate() { Service<Device>().OpenLink(storeLinkURL); }

}  // namespace minigames::rocket
