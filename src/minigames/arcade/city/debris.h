#pragma once

#include "platform/core.h"
#include "platform/physics/collider.h"

namespace minigames::DestroySpace {

// How the air slows whatever has been knocked flying.
inline constexpr float kDebrisDrag = 0.9f;
inline constexpr float kDebrisAngularDrag = 0.6f;

struct Breakage {
  float strength = 1;
  float drag = kDebrisDrag;
  platform::Surface surface{};  // of the pieces that had no collider
};

// Throws every mesh of `whole` outwards as a body of its own, and lists them. All but `whole` itself are
// removed five to six seconds later.
std::vector<platform::Object*> BreakIntoDebris(platform::Object& whole, const Breakage& breakage);

}  // namespace minigames::DestroySpace
