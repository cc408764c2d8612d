#pragma once

#include "platform/audio/speaker.h"
#include "platform/core.h"

namespace minigames::zigzag {

// A switch for one speaker that remembers its state. The graphic beside it fades while the sound is off.
class QelvToggleSound : public platform::Component {
 public:
  void ToggleSound();
  void StartSound();

  platform::Handle<platform::Speaker> soundObject;
  std::string playerPref = "SoundVolume";
  float currentState = 1;  // the volume

 private:
  void OnCreate() override;
  void Apply();
};

}  // namespace minigames::zigzag
