#pragma once

#include "art/creature/figure.h"

namespace art {

// Puts the figure's skins into the MaterialLibrary as "Skin/Skin_1" (its own) to "Skin/Skin_6", in place of
// any other figure's.
void OfferSkins(const Figure& figure);

}  // namespace art
