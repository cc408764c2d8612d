#pragma once

namespace world {

class Species;

// One physics step of what bears a creature, whatever it is doing: its mass and damping, and the hold of
// ground or water, or else its fall. A swimmer's stroke belongs here too, since it follows "Move" and not the
// state.
void Support(Species& species);

}  // namespace world
