/*
 * Ties an animator's sound events to a model's clips. All of them end in PlaySound, which prefers
 * the scene's AudioController and falls back on AudioSet; with neither, the sound is dropped.
 * Without an animator nothing is bound, but the methods can still be called directly.
 */
#include "world/play_sound_call.h"

#include "platform/animation/animator.h"
#include "world/audio_controller.h"

namespace world {

void PlaySoundCall::OnCreate() {
  auto* animator = object().Get<platform::Animator>();
  if (!animator) return;
  animator->OnEvent("PlayMoveSound", *this, [this] { PlayMoveSound(); });
  animator->OnEvent("PlayHowlingSound", *this, [this] { PlayHowlingSound(); });
  animator->OnEvent("PlayDeadSound", *this, [this] { PlayDeadSound(); });
  animator->OnEvent("PlayAttackSound", *this, [this] { PlayAttackSound(); });
  animator->OnEvent("PlayDefend", *this, [this] { PlayDefend(); });
}

void PlaySoundCall::PlayMoveSound() {
  if (MovePlay) PlaySound(MoveAudio);
}

void PlaySoundCall::PlaySound(const platform::Clip& clip) {
  if (AudioController::Instance) {
    AudioController::Instance->PlaySound(clip, 1);
  } else if (AudioSet) {
    AudioSet->PlayOneShot(clip);
  }
}

}  // namespace world
