#pragma once

#include "platform/render/particles.h"

namespace art {

enum class Effect {
  // One burst each, about two units across at scale 1.
  kDust,
  kSplash,
  kStars,
  kHearts,
  kConfetti,
  kSparkles,
  // These go on until they are stopped, rising from a source about one unit across.
  kSmoke,
  kFire,
  kBubbles,
  // These go on too, and fill a box of 30 units round their object: keep that in front of the camera.
  kRain,
  kSnow,
  kLeaves,
  kFireflies,
};
inline constexpr int kEffectCount = static_cast<int>(Effect::kFireflies) + 1;

// A copy, to use as it is or to adjust:  platform::PlayEffect(EffectRecipe(Effect::kStars), where, 2);
platform::ParticleRecipe EffectRecipe(Effect effect);

}  // namespace art
