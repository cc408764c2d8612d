/*
 * Routes sounds to one Speaker through a static Instance; a request without a clip, or made
 * through PlayOnce without an AudioManager, is dropped silently.
 */
#include "minigames/arcade/city/audio_manager.h"

namespace minigames::DestroySpace {

using namespace platform;

void AudioManager::PlaySound(const Clip& clip, float volume, bool IsOneShot) {
  if (!clip) return;
  IsOneShot ? AudioSet->PlayOneShot(clip, volume) : AudioSet->Play(clip);
}

void PlayOnce(const Clip& clip, float volume) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(clip, volume, true);
}

}  // namespace minigames::DestroySpace
