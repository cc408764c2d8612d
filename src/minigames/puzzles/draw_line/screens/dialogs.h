#pragma once

// These only set the parameters of the Animator beside them; the motion is the scene's.

#include "platform/animation/animator.h"
#include "platform/audio/clip.h"
#include "platform/core.h"

namespace minigames::GameDrawLine {

// The overlay that darkens the screen while "Running" is set.
class BlackArea : public platform::Component {
 public:
  static void Show();
  static void Hide();

 private:
  static inline platform::Handle<platform::Animator> blackAreaAnimator;

  void OnCreate() override;
  void OnEnable() override { Hide(); }
};

// A question over the object "BlackArea", brought in by "On" and taken out by "Off".
class ConfirmDialog : public platform::Component {
 public:
  void Show() { Switch(true); }
  void Hide() { Switch(false); }
  void ResetAnimationParameters();

  platform::Handle<platform::Animator> animator, blackAreaAnimator;

 private:
  void OnStart() override;
  void Switch(bool on);
};

// The praise for a solved level, shown while "Running" is set.
class AwesomeDialog : public platform::Component {
 public:
  enum class StarsNumber { ONE, TWO, THREE };

  void Show();
  void Hide();

  StarsNumber starsNumber = StarsNumber::ONE;
  platform::Clip starSoundEffect;
  platform::Handle<platform::Animator> awesomeDialogAnimator;

 private:
  void OnCreate() override;
  void OnEnable() override { Hide(); }
};

}  // namespace minigames::GameDrawLine
