#pragma once

#include "art/sound/recipe.h"

namespace art::sound {

// The recipe's samples at the mixer's rate, the same on every run. They never clip; a loop joins up with
// itself, and any other sound starts and ends in silence.
std::vector<float> Synthesise(const Recipe& recipe);

}  // namespace art::sound
