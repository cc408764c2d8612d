#pragma once

#include "art/creature/body/anatomy.h"

namespace art {

// Gives each vertex of a skin fresh from MeshField its bones, its markings and the shade of its creases.
void DressHide(Surface& skin, const Anatomy& anatomy);

}  // namespace art
