#pragma once

#include "world/audio_controller.h"

namespace world {

// These play through the scene's AudioController, and are silent in a scene without one.
inline void PlaySceneSound(std::string_view name) {
  if (AudioController::Instance) AudioController::Instance->PlaySound(name);
}

inline void PlaySceneSound(const platform::Clip& clip) {
  if (AudioController::Instance) AudioController::Instance->PlaySound(clip, 1);
}

// A click for a button to be bound to.
class PlaySound : public platform::Component {
 public:
  void PlayClip() { PlaySceneSound("ClickButton"); }
};

}  // namespace world
