#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/ui/text/fonts.h"

namespace platform {

// Keeps glyphs and rounded corners, white on clear, in shared textures, so that most of a screen is drawn in
// a few batches. Each is painted at the size in pixels that it is first asked for. Glyphs of colour fonts
// keep their colours on the same pages.
class Atlas {
 public:
  struct Patch {
    TextureRef texture;  // Empty for a glyph that has no ink.
    Vec2 uv_min{0};
    Vec2 uv_max{0};
    Vec2 min{0};  // In pixels from the glyph's pen, or from the corner's centre.
    Vec2 max{0};
    bool coloured = false;  // In its own colours, to be drawn untinted.
  };

  // The result lasts until the next call.
  const Patch& GlyphPatch(Glyph glyph, int size, float outline);
  // The top right quarter of a disc, whose edge fades over `blur` pixels to either side.
  const Patch& CornerPatch(int radius, int blur);

 private:
  const Patch& Store(uint64_t key, const GlyphBitmap& bitmap, float trim);
  void MakeRoom(int width, int height);

  std::unordered_map<uint64_t, Patch> patches_;
  std::shared_ptr<Texture> page_;
  int pages_ = 0;
  int shelf_x_ = 0;
  int shelf_y_ = 0;
  int shelf_height_ = 0;
};

}  // namespace platform
