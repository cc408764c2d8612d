#pragma once

#include "platform/audio/speaker.h"
#include "platform/core.h"

namespace world {

// The sounds of a model. The animator on its object calls the five below by events of the same names.
class PlaySoundCall : public platform::Component {
 public:
  bool MovePlay = false;                         // whether PlayMoveSound is heard
  platform::Handle<platform::Speaker> AudioSet;  // for a scene without an AudioController
  platform::Clip MoveAudio, HowlingSound, DeadAudio, AttackAudio, DefendAudio;

  void PlayMoveSound();
  void PlayHowlingSound() { PlaySound(HowlingSound); }
  void PlayDeadSound() { PlaySound(DeadAudio); }
  void PlayAttackSound() { PlaySound(AttackAudio); }
  void PlayDefend() { PlaySound(DefendAudio); }

  void PlaySound(const platform::Clip& clip);

  void OnCreate() override;
};

}  // namespace world
