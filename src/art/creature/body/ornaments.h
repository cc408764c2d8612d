#pragma once

#include "art/creature/body/anatomy.h"
#include "art/creature/body/forms.h"

namespace art {

// Adds to the field the ornaments that are part of the skin: humps, domes, clubs.
void AddLumps(Anatomy& anatomy);

// Points along the underside of the outer half of its trunk; none when it has no trunk.
std::vector<Vec3> TrunkUnderside(const Anatomy& anatomy);

// All the others, with the claws and the wings.
Surface Ornaments(const Anatomy& anatomy, Tessellation detail);

}  // namespace art
