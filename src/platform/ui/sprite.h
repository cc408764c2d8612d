#pragma once

#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace platform {

// What a Picture shows: a file below assets/ or a texture. An SVG file is drawn anew for the size it is shown
// at, so it is always sharp. A plain value, cheap to make: nothing is read until it is drawn.
class Sprite {
 public:
  Sprite() = default;
  Sprite(const char* path) : path_(path) {}
  Sprite(std::string path) : path_(std::move(path)) {}
  Sprite(TextureRef texture) : texture_(std::move(texture)) {}
  Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

  explicit operator bool() const { return texture_ || !path_.empty(); }
  bool operator==(const Sprite&) const = default;

  // The size that the file or texture states.
  Vec2 Size() const;
  // The texture to use where the longer side covers `pixels`.
  TextureRef TextureFor(float pixels) const;

 private:
  std::string path_;
  TextureRef texture_;
};

// One of the shared icons: Icon("star") is assets/icons/star.svg.
Sprite Icon(std::string_view name);

}  // namespace platform
