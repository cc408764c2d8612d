#pragma once

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/texture.h"

namespace platform {

enum class Shading {
  kLit,    // soft sun, sky and rim light
  kUnlit,  // the colours as they are
  kWater,  // a level surface with ripples, glints and the sky in it; colour and alpha are those seen from
           // above
};

enum class Blend {
  kOpaque,
  kCutout,    // opaque, with holes where alpha is below a half
  kAlpha,     // see-through; drawn after everything opaque, by `order` and then from far to near
  kAdditive,  // the same, but adds more light than it hides: fire, glows
};

// How a surface looks. A plain value: each view has its own copy, to change at any time.
// The surface's colour is `color` x vertex colour x texture.
struct Material {
  Color color = kWhite;
  TextureRef texture;
  Vec2 texture_offset;
  Vec2 texture_scale{1};
  Shading shading = Shading::kLit;
  Blend blend = Blend::kOpaque;
  Color emission = kBlack;  // added after lighting
  float gloss = 0;          // the highlight: 0 none (cheapest), 0.3 soft skin, 1 a wet eye
  float rim = 1;            // strength of the light on the silhouette
  float sway = 0;           // how far the wind bends it, for each unit of height above its origin: about 0.05
  float snow = 0;           // how much of the environment's snow settles on its upper sides, 0 to 1
  float wave_height = 0;    // water only: how far vertices rise and fall
  bool texture_on_screen = false;  // the texture is fixed to the picture, not the surface: for a mirror
  bool two_sided = false;
  bool lit_through = false;  // the back of a two-sided surface is as bright as its front, like a leaf's
  bool fog = true;
  bool depth_test = true;  // false: shows through whatever is in front
  int order = 0;           // lower is drawn first, whatever the depth; may be negative
};

}  // namespace platform
