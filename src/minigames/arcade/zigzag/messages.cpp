/*
 * Acts on objects by message name, tag or animation state; an unanswered message is logged as an
 * error, while a missing speaker or animator is passed over in silence.
 */
#include "minigames/arcade/zigzag/messages.h"

#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"

namespace minigames::zigzag {

using namespace platform;

void SendMessage(Object& target, std::string_view name, float argument) {
  bool answered = false;
  // The |= does not short-circuit, so every receiver gets the message even after one has answered.
  for (Receiver* receiver : target.All<Receiver>()) answered |= receiver->Receive(name, argument);
  if (!answered) LogError("Nothing on {} answers the message {}", target.Name(), name);
}

void PlayOnTagged(std::string_view tag, const Clip& clip) {
  const Object* source = tag.empty() ? nullptr : FindWithTag(tag);
  Speaker* speaker = source ? source->Get<Speaker>() : nullptr;
  if (speaker && clip) speaker->PlayOneShot(clip);
}

void Replay(Object& object, std::string_view state) {
  Animator* animator = object.Get<Animator>();
  if (animator) animator->Play(state.empty() ? animator->Graph().NameOf(0) : state);
}

}  // namespace minigames::zigzag
