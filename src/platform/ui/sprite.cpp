#include "platform/ui/sprite.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr TextureOptions kFlat{.mipmaps = false};

// Sizes go up in steps, so that near sizes share a texture. Small pictures are painted finer than they are
// shown, which keeps them sharp wherever they fall between pixels.
int RasterSizeFor(float pixels) {
  constexpr float kStep = 1.25f;
  constexpr float kSmallPicture = 256;
  constexpr float kFiner = 1.5f;
  const float wanted = std::clamp(pixels < kSmallPicture ? pixels * kFiner : pixels, 16.0f, 2048.0f);
  return static_cast<int>(std::pow(kStep, std::ceil(std::log(wanted) / std::log(kStep))));
}

}  // namespace

Vec2 Sprite::Size() const {
  if (texture_) return texture_->Size();
  return path_.empty() ? Vec2(1) : Texture::FromAsset(path_)->Size();
}

TextureRef Sprite::TextureFor(float pixels) const {
  if (path_.empty()) return texture_;
  return path_.ends_with(".svg") ? Texture::FromAsset(path_, RasterSizeFor(pixels), kFlat)
                                 : Texture::FromAsset(path_);
}

Sprite Icon(std::string_view name) { return "icons/" + std::string(name) + ".svg"; }

}  // namespace platform
