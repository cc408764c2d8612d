#pragma once

#include "platform/audio/speaker.h"
#include "platform/core.h"
#include "platform/scene/persistent.h"

namespace minigames::Tovma {

struct Sound {
  platform::Clip clip;
  int simultaneousPlayCount = 0;
};

// Plays on the Speaker beside it, and keeps overlapping plays of one sound from growing loud.
class SoundManager : public platform::Persistent<SoundManager> {
 public:
  // `sound` must outlive the play, as this manager's own do.
  void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);

  void PlayMusic(const Sound& sound, bool loop);
  void PauseMusic() { audioSource->Pause(); }
  void ResumeMusic() { audioSource->Resume(); }
  void Stop() { audioSource->Stop(); }

  // The saved choice.
  bool IsMuted() const;
  void ToggleMute();
  // Leaves the saved choice as it is.
  void SetMute(bool mute) { audioSource->mute = mute; }

  int maxSimultaneousSounds = 7;
  Sound button, hitItem, jump, gameOver, tick;

  platform::Event<bool> MuteStatusChanged;

 private:
  void OnCreate() override;

  platform::Handle<platform::Speaker> audioSource;
};

}  // namespace minigames::Tovma
