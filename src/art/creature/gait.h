#pragma once

#include "art/creature/motion.h"
#include "art/creature/rig.h"

namespace art {

// Walking or running on the spot while the ground passes by. `direction` is the way of travel: a level
// unit vector in the creature's space.
Movement Gait(const Rig& rig, bool running, Vec3 direction, const MotionOptions& options);

}  // namespace art
