/*
 * Declares three builders of recipe lists, each returned by value.
 */
#pragma once

#include "art/sound/recipe.h"

namespace art::sound {

std::vector<Recipe> EffectRecipes();
std::vector<Recipe> VoiceRecipes();
std::vector<Recipe> MusicRecipes();

}  // namespace art::sound
