/*
 * When an object with the touch tag enters, messages go out first, then the block animates and may
 * destroy itself.
 */
#include "minigames/arcade/zigzag/qelv_block.h"

#include "platform/physics/collider.h"

namespace minigames::zigzag {

using namespace platform;

void QelvBlock::OnTriggerEnter(Collider& other) {
  if (other.object().Tag() != touchTargetTag) return;
  for (const TouchFunction& call : touchFunctions) {
    if (call.targetTag.empty() || call.functionName.empty()) continue;
    if (Object* target = FindWithTag(call.targetTag))
      SendMessage(*target, call.functionName, call.functionParameter);
  }
  if (!hitAnimation.empty()) Replay(object(), hitAnimation);
  // The field counts touches left: from 2 the first leaves 1, and the second reaches 0 and removes
  // it.
  if (isRemovable && --removeAfterTouches <= 0) {
    if (deathEffect) Instantiate(deathEffect, object().Position() + 0.5f * kUp);
    object().Destroy();
  }
  PlayOnTagged(soundSourceTag, soundHit);
}

}  // namespace minigames::zigzag
