/*
 * Builds the particle settings of each effect as a fresh value on request. EffectRecipe uses the
 * enum's number to pick a function from a table and calls it, so a texture is asked for only when
 * its effect is wanted. One-off effects set a short duration, while the ongoing ones set loops
 * instead. The table must keep the order of Effect: the compiler rejects a table that is too long,
 * but one that is too short ends in null pointers.
 */
#include "art/effects/effects.h"

#include <array>
#include <string>

namespace art {

using namespace platform;

namespace {

// Takes the bare file name, so "puff" becomes "effects/puff.svg". Several effects share a picture
// and differ in colour and motion: Dust, Smoke and Fire use the puff, and Splash, Rain and Snow
// the dot.
TextureRef Shape(const std::string& name) { return Texture::FromAsset("effects/" + name + ".svg", 96); }

// The zero in the area keeps the source flat on the ground. Strong drag soon stops the puffs,
// which then grow to 1.7 times their size as they fade.
ParticleRecipe Dust() {
  return {.burst = 10,
          .duration = 0.1f,
          .life = {0.5f, 0.85f},
          .speed = {1.6f, 3},
          .area = {0.4f, 0, 0.4f},
          .spread = 88,
          .acceleration = {0, 0.6f, 0},
          .drag = 3.2f,
          .spin = {-60, 60},
          .size = {0.35f, 0.6f},
          .end_size = 1.7f,
          .colors = {Rgb(0xFFF2D9, 0.9f), Rgb(0xF2DDB8, 0.9f)},
          .fade_out = 0.6f,
          .texture = Shape("puff")};
}

// The strong downward pull makes the arc: a drop thrown straight up at 5 slows to nothing after 5
// / 11 = 0.45 s, about 1.1 units up.
ParticleRecipe Splash() {
  return {.burst = 26,
          .duration = 0.1f,
          .life = {0.5f, 0.8f},
          .speed = {2.5f, 5},
          .area = {0.5f, 0, 0.5f},
          .spread = 35,
          .acceleration = {0, -11, 0},
          .size = {0.12f, 0.28f},
          .end_size = 0.5f,
          .colors = {kWhite, Rgb(0xB5EBFF), Rgb(0x63C8FA)},
          .fade_in = 0,
          .fade_out = 0.25f,
          .streak = 0.03f,
          .texture = Shape("dot")};
}

// No area is given, unlike in Dust and Splash. Drag and a weak pull let the stars fly out quickly
// and then hang, sinking a little.
ParticleRecipe Stars() {
  return {.burst = 10,
          .duration = 0.1f,
          .life = {0.55f, 0.9f},
          .speed = {2.5f, 4.2f},
          .spread = 110,
          .acceleration = {0, -2.5f, 0},
          .drag = 2.8f,
          .spin = {-240, 240},
          .size = {0.3f, 0.55f},
          .end_size = 0.55f,
          .colors = {Rgb(0xFFD83B), Rgb(0xFFEE7A), Rgb(0xFFAE33)},
          .fade_in = 0,
          .fade_out = 0.3f,
          .texture = Shape("star")};
}

// The burst gives an immediate answer and the rate adds to it: 3 at once and about 9 * 0.5 = 4 or
// 5 more.
ParticleRecipe Hearts() {
  return {.burst = 3,
          .rate = 9,
          .duration = 0.5f,
          .life = {1, 1.4f},
          .speed = {1, 2},
          .area = {0.8f, 0.2f, 0.3f},
          .spread = 45,
          .acceleration = {0, 0.7f, 0},
          .drag = 1.2f,
          .size = {0.25f, 0.42f},
          .end_size = 1.4f,
          .colors = {Rgb(0xFF5277), Rgb(0xFF8FB8), Rgb(0xFF3D57)},
          .texture = Shape("heart")};
}

// Drag matters more than the pull here: it checks the fast start, so that the pieces flutter down
// for the rest of their long life.
ParticleRecipe Confetti() {
  return {
      .burst = 70,
      .duration = 0.1f,
      .life = {1.5f, 2.4f},
      .speed = {3, 8},
      .spread = 42,
      .acceleration = {0, -4, 0},
      .drag = 2.2f,
      .spin = {-420, 420},
      .size = {0.14f, 0.24f},
      .colors = {Rgb(0xFF5A5F), Rgb(0xFFD23F), Rgb(0x4FD06A), Rgb(0x3FB4FF), Rgb(0xB57BFF), Rgb(0xFF8FC7)},
      .fade_in = 0,
      .fade_out = 0.2f,
      .texture = Shape("confetti")};
}

// Adds about 24 * 0.5 = 12 sparkles to the first 8, spread through a volume rather than over a
// flat source.
ParticleRecipe Sparkles() {
  return {.burst = 8,
          .rate = 24,
          .duration = 0.5f,
          .life = {0.4f, 0.8f},
          .speed = {0.4f, 1.4f},
          .area = Vec3(1.2f),
          .acceleration = {0, 1.2f, 0},
          .size = {0.3f, 0.6f},
          .end_size = 0.2f,
          .colors = {kWhite, Rgb(0xFFF3A1), Rgb(0xFFE066)},
          .texture = Shape("sparkle")};
}

// The sideways acceleration bends the column as if in a light wind. At 4 a second, each living
// about 3 s, some 12 puffs are alive at once, so a low rate is enough.
ParticleRecipe Smoke() {
  return {.rate = 4,
          .loops = true,
          .life = {2.6f, 3.6f},
          .speed = {0.7f, 1},
          .area = {0.35f, 0, 0.35f},
          .spread = 14,
          .acceleration = {0.16f, 0, 0},
          .spin = {-25, 25},
          .size = {0.55f, 0.8f},
          .end_size = 2.4f,
          .colors = {Rgb(0xF4EEF2, 0.92f), Rgb(0xD9D2DE, 0.92f)},
          .fade_out = 0.55f,
          .texture = Shape("puff")};
}

// Flames shrink to 0.15 of their size and turn towards the redder end tint as they rise, which
// gives the fire its pointed top. About 34 * 0.6 = 20 are alive at once.
ParticleRecipe Fire() {
  return {.rate = 34,
          .loops = true,
          .life = {0.45f, 0.75f},
          .speed = {0.9f, 1.7f},
          .area = {0.45f, 0, 0.45f},
          .spread = 12,
          .acceleration = {0, 1.6f, 0},
          .spin = {-120, 120},
          .size = {0.5f, 0.8f},
          .end_size = 0.15f,
          .colors = {Rgb(0xFFE552), Rgb(0xFFB72E), Rgb(0xFF9429)},
          .end_tint = Rgb(0xFF4D40),
          .fade_out = 0.25f,
          .texture = Shape("puff")};
}

// Nearly the opposite of Fire: few, slow and growing as they rise. About 6 * 2.4 = 14 are alive at
// once.
ParticleRecipe Bubbles() {
  return {.rate = 6,
          .loops = true,
          .life = {1.8f, 3},
          .speed = {0.5f, 1.1f},
          .area = {0.6f, 0, 0.6f},
          .spread = 25,
          .acceleration = {0, 0.25f, 0},
          .size = {0.12f, 0.34f},
          .end_size = 1.4f,
          .colors = {Rgb(0xE6FAFF)},
          .fade_out = 0.15f,
          .texture = Shape("bubble")};
}

// Shared by the weather effects, and the 30 units that the header promises. A larger box needs
// higher rates to look as dense.
constexpr Vec3 kAirBox{30, 30, 30};

// A drop covers 12 to 15.6 units in its 0.6 s, about half the height of the box. About 620 * 0.6 =
// 372 are alive at once, so a longer life costs more particles.
ParticleRecipe Rain() {
  return {.rate = 620,
          .loops = true,
          .life = 0.6f,
          .speed = {20, 26},
          .area = kAirBox,
          .direction = {0.14f, -1, 0},
          .spread = 1,
          .size = {0.05f, 0.08f},
          .colors = {Rgb(0xDDF1FF, 0.7f)},
          .fade_out = 0.1f,
          .streak = 0.045f,
          .texture = Shape("dot")};
}

// Slower flakes need a longer life to fall as far as they do: 130 * 3 gives about 390 alive at
// once, close to Rain, at a fifth of its rate.
ParticleRecipe Snow() {
  return {.rate = 130,
          .loops = true,
          .life = {2.5f, 3.5f},
          .speed = {1.6f, 3},
          .area = kAirBox,
          .direction = {0.2f, -1, 0},
          .spread = 25,
          .size = {0.14f, 0.3f},
          .fade_out = 0.15f,
          .texture = Shape("dot")};
}

// The direction is mostly sideways, so the leaves are blown across the view rather than dropped.
ParticleRecipe Leaves() {
  return {.rate = 50,
          .loops = true,
          .life = {2, 3},
          .speed = {4, 8},
          .area = kAirBox,
          .direction = {1, -0.3f, 0.4f},
          .spread = 18,
          .spin = {-300, 300},
          .size = {0.35f, 0.55f},
          .colors = {Rgb(0xFF9C33), Rgb(0xFFD043), Rgb(0xEF5F3C), Rgb(0x8FD64B)},
          .fade_out = 0.15f,
          .texture = Shape("leaf")};
}

// The box is flattened to 30 by 12 by 30, which keeps the lights in a low layer. The slow fade in
// makes them light up gently.
ParticleRecipe Fireflies() {
  return {.rate = 22,
          .loops = true,
          .life = {2, 3.5f},
          .speed = {0.3f, 0.9f},
          .area = kAirBox * Vec3(1, 0.4f, 1),
          .size = {0.25f, 0.45f},
          .colors = {Rgb(0xF0FF7A), Rgb(0xFFE57A)},
          .fade_in = 0.4f,
          .glows = true};
}

// In the order of Effect.
constexpr std::array<ParticleRecipe (*)(), kEffectCount> kRecipes = {
    Dust, Splash, Stars, Hearts, Confetti, Sparkles, Smoke, Fire, Bubbles, Rain, Snow, Leaves, Fireflies};

}  // namespace

// There is no range check, so the effect must be one of the enum's own values.
ParticleRecipe EffectRecipe(Effect effect) { return kRecipes[static_cast<size_t>(effect)](); }

}  // namespace art
