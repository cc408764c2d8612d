#pragma once

#include "platform/render/particles.h"

// The particle effects of the pet's performances. Each plays once.
namespace scenes::outdoor::burst {

platform::ParticleRecipe Dust();
platform::ParticleRecipe Stars();
platform::ParticleRecipe Hearts();
platform::ParticleRecipe Confetti();
platform::ParticleRecipe Sparkles();
platform::ParticleRecipe Splash();
platform::ParticleRecipe Bubbles();
platform::ParticleRecipe Notes();
platform::ParticleRecipe Snores();
platform::ParticleRecipe Crumbs(platform::Color skin, platform::Color flesh);
// These three fly at the camera.
platform::ParticleRecipe Leaves();
platform::ParticleRecipe Flames();
platform::ParticleRecipe Pips();
// The volcano's.
platform::ParticleRecipe Eruption();

}  // namespace scenes::outdoor::burst
