#pragma once

#include <functional>
#include <span>

#include "art/creature/figure.h"

namespace scenes {

// Gives the avatar the first of its skins that stands out from all the given colours of the scene, or else
// the one that comes nearest to it.
void DressToBeSeen(art::Figure& figure, std::span<const platform::Color> scene);

// The camera sees the avatar from behind. Left alone while `is_at_ease`, it looks round at the child and
// smiles. Call this after adding whatever else poses its neck.
void LookRoundWhenIdle(art::Figure& figure, std::function<bool()> is_at_ease);

}  // namespace scenes
