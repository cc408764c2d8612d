#pragma once

#include "scenes/walk/creatures/creatures.h"
#include "scenes/walk/walk_stage.h"

namespace scenes {

// Has the stage's camera orbit a creature, framed to suit its size and the way the screen is turned.
void FollowWithCamera(const WalkStage& stage, platform::Object& avatar, const CreatureKind& kind);

}  // namespace scenes
