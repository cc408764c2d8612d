/*
 * Packs bitmaps of glyphs and corners into square pages of 1024 pixels and remembers where they
 * lie. A request becomes a 64-bit key; on a miss the bitmap is painted, and `Store` finds it a
 * place through `MakeRoom`, uploads it and records the patch. Pages fill in shelves, from left to
 * right and then downwards, and only the newest page takes new patches.
 */
#include "platform/ui/paint/atlas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMostPages = 6;  // Beyond this everything is forgotten, and what is still in use comes back.
constexpr int kMargin = 1;     // Clear pixels round each patch, against bleeding when filtered.
constexpr Pixel kClearWhite{255, 255, 255, 0};
constexpr uint64_t kCornerKey = uint64_t{1} << 63;

// The centre of the disc is the middle of the bottom left pixel.
GlyphBitmap PaintCorner(int radius, int blur) {
  const int side = radius + blur + 2;
  GlyphBitmap bitmap{.left = 0, .top = side, .width = side, .height = side};
  for (int y = side - 1; y >= 0; --y) {
    for (int x = 0; x < side; ++x) {
      const float inside = radius - std::hypot(static_cast<float>(x), static_cast<float>(y));
      // Without blur the edge is one pixel soft: at radius 10 and y = 0, x = 9 is fully covered, x
      // = 10 half and x = 11 not at all.
      const float cover = blur > 0 ? glm::smoothstep<float>(-blur, blur, inside) : inside + 0.5f;
      bitmap.coverage.push_back(static_cast<uint8_t>(std::clamp(cover, 0.0f, 1.0f) * 255));
    }
  }
  return bitmap;
}

}  // namespace

const Atlas::Patch& Atlas::GlyphPatch(Glyph glyph, int size, float outline) {
  // Steps of half a pixel let nearly equal outlines share a patch: 1.3 becomes 3 halves and is
  // painted as 1.5.
  const auto half_pixels = static_cast<uint64_t>(std::lround(outline * 2));
  const uint64_t key =
      uint64_t{glyph.index} | uint64_t{glyph.font} << 16 | uint64_t(size) << 32 | half_pixels << 48;
  if (const auto found = patches_.find(key); found != patches_.end()) return found->second;
  return Store(key, RasteriseGlyph(glyph, size, half_pixels / 2.0f), -kMargin / 2.0f);
}

const Atlas::Patch& Atlas::CornerPatch(int radius, int blur) {
  const uint64_t key = kCornerKey | uint64_t(radius) << 16 | uint64_t(blur);
  if (const auto found = patches_.find(key); found != patches_.end()) return found->second;
  // Trimming half a pixel puts the patch's own corner on the disc's centre.
  return Store(key, PaintCorner(radius, blur), 0.5f);
}

void Atlas::MakeRoom(int width, int height) {
  if (shelf_x_ + width > kPageSize) {
    shelf_y_ += shelf_height_;
    shelf_x_ = shelf_height_ = 0;
  }
  if (page_ && shelf_y_ + height <= kPageSize) return;
  if (++pages_ > kMostPages) {
    // This destroys patches handed out earlier, so `Store` must write its entry after `MakeRoom`,
    // not before.
    patches_.clear();
    pages_ = 1;
  }
  page_ = Texture::FromImage(Image(kPageSize, kPageSize, kClearWhite), {.mipmaps = false});
  shelf_x_ = shelf_y_ = shelf_height_ = 0;
}

// The patch covers the bitmap less `trim` pixels on every side.
const Atlas::Patch& Atlas::Store(uint64_t key, const GlyphBitmap& bitmap, float trim) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  // The empty patch is remembered too, so a glyph without ink is not rasterised again.
  if (bitmap.coverage.empty() || std::max(width, height) > kPageSize) return patches_[key];
  MakeRoom(width, height);

  Image image(bitmap.width, bitmap.height, kClearWhite);
  if (bitmap.colours.empty()) {
    for (size_t i = 0; i < bitmap.coverage.size(); ++i) image.Pixels()[i].a = bitmap.coverage[i];
  } else {
    std::ranges::copy(bitmap.colours, image.Pixels().begin());
  }
  page_->Update(image, shelf_x_ + kMargin, shelf_y_ + kMargin);

  const Vec2 size(bitmap.width, bitmap.height);
  // Shelves count down from the top but texture coordinates up from the bottom: a bitmap 20 high
  // on the first shelf starts at 1024 - 21 = 1003.
  const Vec2 on_page(shelf_x_ + kMargin, kPageSize - (shelf_y_ + kMargin + bitmap.height));
  const Vec2 origin(bitmap.left, bitmap.top - bitmap.height);
  shelf_x_ += width;
  shelf_height_ = std::max(shelf_height_, height);
  return patches_[key] = {page_,
                          (on_page + trim) / float{kPageSize},
                          (on_page + size - trim) / float{kPageSize},
                          origin + trim,
                          origin + size - trim,
                          !bitmap.colours.empty()};
}

}  // namespace platform
