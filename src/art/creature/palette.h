#pragma once

#include "art/creature/look.h"
#include "platform/render/texture.h"

namespace art {

constexpr int kSkinCount = 6;
constexpr int kEyeColorCount = 16;

// Skin 0 is the record's own. A pet's others are bright toy colours; a herd's stay near its own.
Skin SkinOf(const Look& look, int skin);

// Shared textures for a creature's two views. Numbers out of range wrap round. Main thread only.
platform::TextureRef SkinTexture(const Look& look, int skin);
platform::TextureRef EyeTexture(int eye_color);

// The skin texture is not a picture of the animal but a chart of its colours. A vertex's coordinates are its
// distances to the edges of the markings, so these stay crisp however coarse the mesh, and one mesh serves
// every skin.
struct Markings {
  // Signed distances in the record's units, positive inside.
  float belly = -1;
  float pattern = -1;
  float trim = -1;
  float blush = 0;  // 0 to 1
};
Vec2 ChartPoint(const Markings& markings);
// `fade` runs from 0 at the root of a kFade ornament to 1 at its rim.
Vec2 ChartPoint(Paint paint, float fade = 0);

}  // namespace art
