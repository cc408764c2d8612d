#pragma once

#include "art/creature/posture.h"
#include "platform/render/texture.h"

namespace art {

struct PortraitOptions {
  int pixels = 256;  // it is square
  int skin = 0;
  float yaw = 30;  // 0 is face on and 90 the profile
  // 0 fits the whole figure and 1 the head; between them the lower edge cuts the body.
  float closeness = 0;
  Posture posture{.jaw = 0.35f, .smile = 0.7f};
  // Fills the picture behind the figure; without one the ground is clear.
  platform::TextureRef backdrop{};
  Color backdrop_tint{};
};

// A picture of a creature in the present scene's light, for a sprite or a widget of that scene. It is taken
// in the next frame that is drawn.
platform::TextureRef Portrait(const Look& look, const PortraitOptions& options = {});

}  // namespace art
