#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace platform {

// A colour in four bytes. Alpha is not multiplied in.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// Rounds, and clamps each channel to 0..1.
Pixel ToPixel(const Color& color);

// A picture in memory. Rows run from the top, as in a file.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Pixel fill = {});

  // Reads the bytes of a PNG or JPEG file. Empty for anything else, and for a damaged or enormous picture.
  static std::optional<Image> Decode(std::string_view bytes);
  // Draws an SVG document as large as fits the size, keeping its proportions. A side of 0 is not a limit;
  // with both 0 the document's own size holds. Empty if the text is not SVG.
  static std::optional<Image> FromSvg(std::string_view svg, int width = 0, int height = 0);

  // The bytes of a PNG file; none for an empty image.
  std::string EncodePng() const;
  // False if the file could not be written.
  bool SavePng(const std::string& path) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  // Copies `source` over this image with its top-left corner at x, y. What falls outside is dropped.
  void Paste(const Image& source, int x, int y);

  bool operator==(const Image&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace platform
