#pragma once

#include "scenes/outdoor/pet/production.h"

namespace scenes::outdoor {

// Adds the states and sequences of the pet's entry and five big actions: the first for any pet but the
// raptor, the second for the raptor. The entry's state must be the graph's first.
void AddRepertoire(Production& production);
void AddRaptorRepertoire(Production& production);

// The raptor's prey.
inline constexpr char kPlaymate[] = "Triceratops";

}  // namespace scenes::outdoor
