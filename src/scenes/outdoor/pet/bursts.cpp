/*
 * Builds the recipes for the pet's particle effects; nothing is emitted here. Some are stock
 * effects as they stand, some are stock effects reshaped by Spray or by hand, and the rest are
 * written out field by field, with ParticleRecipe's defaults for what they leave out. Each call
 * returns a recipe by value, so changing one does not affect the next.
 */
#include "scenes/outdoor/pet/bursts.h"

#include "art/effects/effects.h"

namespace scenes::outdoor::burst {

using namespace platform;
using art::Effect;
using art::EffectRecipe;

namespace {

constexpr Vec3 kAtCamera{0, 0.1f, -1};

TextureRef Shape(const std::string& name) { return Texture::FromAsset("effects/" + name + ".svg", 96); }

// A short spray of something that usually goes on and on.
ParticleRecipe Spray(Effect effect, float seconds, float rate, Between speed, Vec3 direction, float spread) {
  // Whatever is not set below stays as the stock effect has it. The rate yields about rate *
  // seconds particles: for Bubbles, 50 * 0.3 = 15.
  ParticleRecipe recipe = EffectRecipe(effect);
  recipe.loops = false;
  recipe.duration = seconds;
  recipe.rate = rate;
  recipe.speed = speed;
  recipe.area = Vec3(0.3f);
  recipe.direction = direction;
  recipe.spread = spread;
  return recipe;
}

}  // namespace

ParticleRecipe Dust() { return EffectRecipe(Effect::kDust); }
ParticleRecipe Stars() { return EffectRecipe(Effect::kStars); }
ParticleRecipe Hearts() { return EffectRecipe(Effect::kHearts); }
ParticleRecipe Confetti() { return EffectRecipe(Effect::kConfetti); }
ParticleRecipe Sparkles() { return EffectRecipe(Effect::kSparkles); }
ParticleRecipe Splash() { return EffectRecipe(Effect::kSplash); }
ParticleRecipe Bubbles() { return Spray(Effect::kBubbles, 0.3f, 50, {0.5f, 1.4f}, kUp, 150); }
ParticleRecipe Flames() { return Spray(Effect::kFire, 0.35f, 70, {3, 6}, kAtCamera, 32); }

ParticleRecipe Leaves() {
  ParticleRecipe leaves = Spray(Effect::kLeaves, 1.5f, 26, {4, 8}, kAtCamera, 55);
  // Spray does not set the life, so it is replaced here.
  leaves.life = {0.7f, 1.1f};
  return leaves;
}

ParticleRecipe Notes() {
  return {.burst = 2,
          .duration = 0.1f,
          .life = {1.2f, 1.6f},
          .speed = {1, 1.8f},
          .area = {3, 0.6f, 0.2f},
          .spread = 25,
          .size = {0.42f, 0.58f},
          .colors = {Rgb(0xFF5A8F), Rgb(0xFFD23F), Rgb(0x3FB4FF), Rgb(0xB57BFF)},
          .texture = Shape("note")};
}

ParticleRecipe Snores() {
  // At 2.2 a second and a life of 1.7 seconds, three or four are in the air at once, each growing
  // on its way.
  return {.burst = 1,
          .rate = 2.2f,
          .life = 1.7f,
          .speed = 0.9f,
          .direction = {0.25f, 1, -0.3f},
          .spread = 8,
          .size = 0.25f,
          .end_size = 2.6f,
          .texture = Shape("snore")};
}

ParticleRecipe Crumbs(Color skin, Color flesh) {
  ParticleRecipe crumbs = Splash();
  crumbs.burst = 14;
  crumbs.spread = 80;
  crumbs.streak = 0;
  crumbs.colors = {skin, flesh};
  return crumbs;
}

ParticleRecipe Pips() {
  // The downward pull alone takes a pip 0.5 * 9 * 0.8 * 0.8 = 2.9 units below a straight path by
  // the end of its life.
  return {.rate = 11,
          .duration = 0.5f,
          .life = 0.8f,
          .speed = {5, 6},
          .direction = {0, 0.45f, -1},
          .spread = 24,
          .acceleration = {0, -9, 0},
          .size = 0.13f,
          .colors = {Rgb(0x3B2416)},
          .fade_in = 0,
          .fade_out = 0.1f,
          .streak = 0.015f,
          .texture = Shape("dot")};
}

ParticleRecipe Eruption() {
  // The rate gives about 45 * 1.1 = 50 particles, and the burst adds 25 to them.
  ParticleRecipe lava = Spray(Effect::kStars, 1.1f, 45, {2, 4.2f}, kUp, 50);
  lava.burst = 25;
  lava.life = {1.4f, 2};
  lava.drag = 0.6f;
  lava.acceleration = {0, -3.4f, 0};
  lava.colors = {Rgb(0xFFE552), Rgb(0xFF9429), Rgb(0xFF5A3C)};
  return lava;
}

}  // namespace scenes::outdoor::burst
