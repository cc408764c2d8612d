#pragma once

#include "platform/scene/component.h"

namespace platform {
class Animator;
class Speaker;
}  // namespace platform

namespace companion {

// What the voice and the chat need of the pet. PlayerAniController is one.
class TalkingPet : public platform::Component {
 public:
  // Whether it is free to listen or talk.
  virtual bool IsCanSpeak() const = 0;
  virtual void SetListenState(bool IsListen) = 0;
  virtual void SetSpeakState(bool IsTalk) = 0;
  virtual void SetThinkingState(bool IsThinking) = 0;

  // Its one voice, which chat answers share with its own sounds.
  virtual platform::Speaker* VoiceSource() const = 0;
  // It stands idle in the states tagged "Idle".
  virtual platform::Animator* BodyAnimator() const = 0;
};

}  // namespace companion
