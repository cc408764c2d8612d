#pragma once

#include "platform/scene/pool.h"

namespace world {

// The scene's pool of creatures, effects and pop-ups, on the object "EffectPool". Made on first use.
platform::Pool& SharedEffectPool();

}  // namespace world
