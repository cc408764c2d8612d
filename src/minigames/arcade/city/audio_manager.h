#pragma once

#include "platform/audio/speaker.h"
#include "platform/core.h"

namespace minigames::DestroySpace {

// Plays every sound of the town.
class AudioManager : public platform::Component {
 public:
  static inline platform::Handle<AudioManager> Instance;

  // Unless it is a one-shot, the clip takes the place of the one before, and `volume` is not applied.
  void PlaySound(const platform::Clip& clip, float volume, bool IsOneShot);

  platform::Handle<platform::Speaker> AudioSet;

 private:
  void OnCreate() override { Instance = this; }
};

// A one-shot, where there is an AudioManager.
void PlayOnce(const platform::Clip& clip, float volume = 1);

}  // namespace minigames::DestroySpace
