#pragma once

// Rows that several families share.

#include "world/species/chains/chains.h"

namespace world::chains {

using namespace flag;

// The first row of a chain: nothing while it stands or is about to, and the sounds of dying until IsDead.
Row Stopped(std::string_view cry, int cry_frame, unsigned dying_flags = kReset);
// The same with two stances.
Row StoppedInStance(std::string_view cry);

// The first pushes to the right, the second to the left.
Chain Strafing(When right, When left, float force, std::initializer_list<int> steps);
Chain Grazing();

// A case that only plays a sound.
inline Row Sounds(std::string_view states, std::string_view event, std::initializer_list<int> frames) {
  return Row(In(states)).Play(event, frames);
}

}  // namespace world::chains
