/*
 * Keeps pictures as work still to be done. A texture from a file, SVG text or a paint function
 * holds functions that Size and Pixels run on first need and then drop, so a size can often be had
 * without painting. Update and Replace stamp the rows they touch with a growing revision, from
 * which RowsChangedSince finds what to send again. Only FromImage hands out a texture that can be
 * changed, so neither meets a paint function still waiting.
 */
#include "platform/render/texture.h"

#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

#include <pugixml.hpp>

#include "platform/device/files.h"
#include "platform/device/log.h"

namespace platform {
namespace {

// The size that the document states, scaled so that its longer side is `pixels` unless that is 0.
Vec2 SvgSize(const std::string& svg, int pixels) {
  pugi::xml_document document;
  document.load_string(svg.c_str());
  const pugi::xml_node root = document.child("svg");
  Vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
  if (size.x <= 0 || size.y <= 0) {
    // Skips the first two numbers and keeps the last two: "0 0 24 48" gives 24 x 48, which 64
    // pixels turn into 32 x 64.
    std::sscanf(root.attribute("viewBox").value(), "%*f%*[ ,]%*f%*[ ,]%f%*[ ,]%f", &size.x, &size.y);
  }
  if (size.x <= 0 || size.y <= 0) return Vec2(1);
  if (pixels > 0) size *= static_cast<float>(pixels) / std::max(size.x, size.y);
  // A very thin picture could round to 0 on its short side.
  return glm::max(glm::round(size), Vec2(1));
}

Image OrClear(std::optional<Image> image, std::string_view what) {
  if (image) return *std::move(image);
  LogError("The picture {} is missing or damaged", what);
  return Image(1, 1);
}

}  // namespace

std::shared_ptr<Texture> Texture::FromImage(Image image, TextureOptions options) {
  std::shared_ptr<Texture> texture(new Texture(options));
  texture->Replace(std::move(image));
  return texture;
}

TextureRef Texture::FromAsset(std::string_view path, int pixels, TextureOptions options) {
  static std::map<std::tuple<std::string, int, bool, bool>, TextureRef> cache;
  // The options are part of the key, as they belong to the texture. The map holds a reference to
  // each texture, so they live until the program ends.
  TextureRef& cached = cache[{std::string(path), pixels, options.repeat, options.mipmaps}];
  if (cached) return cached;

  const auto read = [name = std::string(path)] { return ReadAsset(name).value_or(""); };
  if (path.ends_with(".svg")) return cached = FromSvgSource(read, std::string(path), pixels, options);
  std::shared_ptr<Texture> texture(new Texture(options));
  texture->paint_ = [read, name = std::string(path)] { return OrClear(Image::Decode(read()), name); };
  // The size of such a file is known only by decoding it, so measuring paints too. The plain
  // pointer is needed: a shared one, kept inside the texture itself, would stop it from ever being
  // freed.
  texture->measure_ = [self = texture.get()] {
    return Vec2(self->Pixels().Width(), self->Pixels().Height());
  };
  return cached = texture;
}

TextureRef Texture::FromSvg(std::string svg, int pixels, TextureOptions options) {
  return FromSvgSource([svg = std::move(svg)] { return svg; }, "drawn by code", pixels, options);
}

TextureRef Texture::FromSvgSource(std::function<std::string()> read, std::string name, int pixels,
                                  TextureOptions options) {
  std::shared_ptr<Texture> texture(new Texture(options));
  // Each function has its own copy of `read`, so the source is read once for the size and again
  // for the pixels.
  texture->measure_ = [=] { return SvgSize(read(), pixels); };
  texture->paint_ = [=] { return OrClear(Image::FromSvg(read(), pixels, pixels), name); };
  return texture;
}

TextureRef Texture::Painted(int width, int height, std::function<Image()> paint, TextureOptions options) {
  std::shared_ptr<Texture> texture(new Texture(options));
  texture->size_ = Vec2(width, height);
  texture->paint_ = std::move(paint);
  return texture;
}

TextureRef Texture::Target(int width, int height) {
  std::shared_ptr<Texture> texture(new Texture({.mipmaps = false}));
  texture->size_ = glm::max(Vec2(width, height), Vec2(1));
  texture->is_target_ = true;
  return texture;
}

Vec2 Texture::Size() const {
  // The function is taken out before it runs, so it runs once and what it captured is then
  // released.
  if (measure_) size_ = std::exchange(measure_, nullptr)();
  return size_;
}

const Image& Texture::Pixels() const {
  if (paint_) image_ = std::exchange(paint_, nullptr)();
  return image_;
}

void Texture::Update(const Image& part, int x, int y) {
  image_.Paste(part, x, y);
  ++revision_;
  // Clipped to the picture: a part 5 rows high at y = -2 stamps rows 0 to 2.
  for (int row = std::max(y, 0); row < std::min<int>(y + part.Height(), row_revisions_.size()); ++row)
    row_revisions_[row] = revision_;
}

void Texture::Replace(Image image) {
  image_ = std::move(image);
  size_ = Vec2(image_.Width(), image_.Height());
  row_revisions_.assign(image_.Height(), ++revision_);
}

std::pair<int, int> Texture::RowsChangedSince(int revision) const {
  // Trims unchanged rows from both ends. With stamps 1, 3, 1, 2, 1 and revision 1 the result is
  // {1, 4}, including the unchanged row 2; with no change, both numbers are equal.
  int first = 0, end = static_cast<int>(row_revisions_.size());
  while (first < end && row_revisions_[first] <= revision) ++first;
  while (first < end && row_revisions_[end - 1] <= revision) --end;
  return {first, end};
}

}  // namespace platform
