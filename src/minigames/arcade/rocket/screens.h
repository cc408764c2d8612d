#pragma once

// The small components that the rocket's screens are made of.

#include <limits>
#include <string>

#include "platform/audio/speaker.h"
#include "platform/core.h"
#include "platform/ui/group.h"
#include "platform/ui/label.h"

namespace minigames::rocket {

// Fades the Group beside it in and out. The fade counts frames, so it also runs in a pause.
class UIScreenDisplay : public platform::Component {
 public:
  float targetAlpha = 0;  // At first, the group's own alpha.
  // Optional: it is active only while the screen can be seen.
  platform::Handle<platform::Object> content;

  void Show();
  void Hide();
  // Whether the screen takes touches.
  void Activate() { cGroup->interactable = cGroup->blocks_pointer = true; }
  void Disable() { cGroup->interactable = cGroup->blocks_pointer = false; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  platform::Handle<platform::Group> cGroup;
};

// Drives the Picture or Plate "FillImage" and the Label "FillText" below it, where they exist.
class UIFillBarControl : public platform::Component {
 public:
  std::string label;
  float fillAmount = 1;

 private:
  void OnCreate() override;
  void OnFrame() override;

  platform::Handle<platform::Graphic> fillImage;
  platform::Handle<platform::Label> fillText;
};

// On a child of a screen: decides at the start whether the screen "Tutorial" is shown.
class TutorialShow : public platform::Component {
 public:
  static constexpr char kKey[] = "tutorialState";

  // Hides it, now and for good.
  void DontShow();

 private:
  void OnStart() override;
};

class SetUI : public platform::Component {
 public:
  // Notes that the tutorial has been seen.
  void SetTutorialState();
};

// Grows its object, and switches its collider on at full size.
class ActivateButtonAfterTime : public platform::Component {
 public:
  platform::Vec3 initialScale, finalScale{1};
  float timeToActivate = 1;

  void StartTransition() { started = true; }

 private:
  void OnStart() override;
  void OnFrame() override;

  float timer = 0;
  bool started = false;
};

class ClickRocketButton : public platform::Component {
 public:
  platform::Handle<platform::Speaker> audioSet;
  platform::Clip click;

  void ClickButton() { audioSet->PlayOneShot(click); }
};

// Fades in the View beside it, plays its Speaker, and loads a scene `timeToLoad` later.
class LogoAppears : public platform::Component {
 public:
  std::string loadScene;
  float timeToLoad = 0;

 private:
  void OnFrame() override;

  bool finished = false;
  float timer = std::numeric_limits<float>::max();
};

class RateApp : public platform::Component {
 public:
  std::string storeLinkURL;

  void Rate();
};

}  // namespace minigames::rocket
