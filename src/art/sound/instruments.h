#pragma once

#include <string_view>

#include "art/sound/recipe.h"

namespace art::sound {

// Semitones above C of the note that `name` starts with: "C" is 0, "F#" 6, "Bb" 10.
int PitchClass(std::string_view name);
// The name of a note counted in semitones from C0.
std::string NoteName(int semitones);

// Plays the notes of a Notes() layer, `transpose` times higher, and lets the last ones ring out.
std::vector<float> PlayNotes(const Layer& layer, float transpose);

}  // namespace art::sound
