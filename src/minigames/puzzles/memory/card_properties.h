/*
 * Carries one card's pair, its state in play and the objects it is dealt with.
 */
#pragma once

#include "platform/scene/object.h"

namespace minigames::GameMemory {

struct CardProperties : platform::Component {
  // Two cards match when these are equal.
  int Pair = 0;
  bool Solved = false;
  bool Selected = false;

  platform::Handle<platform::Object> destination;
  platform::Handle<platform::Object> shadow;  // may be none
};

}  // namespace minigames::GameMemory
