/*
 * Plays sounds and music through one Speaker and keeps the mute choice in the preferences.
 * PlaySound limits how often the same sound overlaps itself.
 */
#include "minigames/puzzles/jump/tovma/sound_manager.h"

#include "platform/device/preferences.h"

namespace minigames::Tovma {

using namespace platform;

constexpr char kMuteKey[] = "MutePreference";
constexpr int kMuted = 1, kUnmuted = -1;
// A play stops counting once its loud part is over.
constexpr float kLoudShare = 0.7f;

void SoundManager::OnCreate() {
  if (!KeepFirstInstance()) return;
  audioSource = object().Get<Speaker>();
  SetMute(IsMuted());
}

void SoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
  if (!sound.clip || sound.simultaneousPlayCount >= maxSimultaneousSounds) return;
  const int count = ++sound.simultaneousPlayCount;
  // With autoScaleVolume, a third play at once gets a third of maxVolumeScale, so overlapping
  // plays do not grow ever louder.
  audioSource->PlayOneShot(sound.clip, autoScaleVolume ? maxVolumeScale / count : maxVolumeScale);
  // Holds a reference to the sound, which must therefore outlive the delay: 1.4 s for a clip of 2
  // s.
  After("Played", kLoudShare * sound.clip->Length(), [&sound] { --sound.simultaneousPlayCount; });
}

void SoundManager::PlayMusic(const Sound& sound, bool loop) {
  audioSource->loop = loop;
  audioSource->Play(sound.clip);
}

bool SoundManager::IsMuted() const { return Prefs().GetInt(kMuteKey, kUnmuted) == kMuted; }

void SoundManager::ToggleMute() {
  const bool mute = !IsMuted();
  Prefs().SetInt(kMuteKey, mute ? kMuted : kUnmuted);
  MuteStatusChanged.Raise(mute);
  SetMute(mute);
}

}  // namespace minigames::Tovma
