/*
 * Moves pictures between file bytes and rows of RGBA pixels, with SDL_image as the codec. Decoding
 * recognises the format by its signature, checks the size claimed in the header and only then runs
 * the decoder; SVG text skips the size check. Both routes end in one conversion that copies a
 * surface into an Image. Encoding goes the other way, through a stream that appends to a string.
 * Failure shows as an empty optional or an empty string.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/device/files.h"

namespace platform {
namespace {

// In pixels for each side, so the largest PNG or JPEG let through takes 8192 * 8192 * 4 bytes, or
// 256 MiB.
constexpr std::int64_t kMaxSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* s) { SDL_RWclose(s); })>;

// The stream reads the caller's memory in place, so `bytes` must outlive it.
Stream Reading(std::string_view bytes) {
  return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// Bytes past the end are left out, so a field cut short gives a smaller number, and one wholly
// outside gives 0. The cast to unsigned matters: a plain char of 0x80 or more could be negative
// and would fill the upper bits.
std::int64_t BigEndianAt(std::string_view bytes, std::size_t at, std::size_t width) {
  std::int64_t value = 0;
  for (std::size_t i = at; i < std::min(at + width, bytes.size()); ++i) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  }
  return value;
}

// The headers are checked before decoding, because a small download can claim gigabytes of pixels.
bool PngFits(std::string_view bytes) {
  // The 8-byte signature is followed by the header chunk's length and type, 4 bytes each, which
  // puts the width at 16 and the height right after it.
  constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
  return std::max(BigEndianAt(bytes, kWidthAt, 4), BigEndianAt(bytes, kHeightAt, 4)) <= kMaxSide;
}

// Walks the segments from just after the 2-byte start marker until one starts a frame. A segment's
// length counts its own two bytes but not the marker: one at 2 with length 16 leads to 2 + 2 + 16
// = 20. C4, C8 and CC lie among the frame markers but do not start a frame. A repeated FF is
// padding and is stepped over singly. Without a frame header the answer is false.
bool JpegFits(std::string_view bytes) {
  for (std::size_t at = 2; at < bytes.size() && bytes[at] == '\xff';) {
    const std::int64_t marker = BigEndianAt(bytes, at + 1, 1);
    const bool starts_frame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (starts_frame)
      return std::max(BigEndianAt(bytes, at + 5, 2), BigEndianAt(bytes, at + 7, 2)) <= kMaxSide;
    at += marker == 0xFF ? 1 : 2 + BigEndianAt(bytes, at + 2, 2);
  }
  return false;
}

std::optional<Image> FromSurface(Surface loaded) {
  const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
  Image image(rgba->w, rgba->h);
  // A surface's rows may be padded, so its pitch can exceed the width in bytes; copying row by row
  // leaves the padding behind.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                rgba->w * sizeof(Pixel));
  }
  return image;
}

// SDL's write callback: the string's address travels in data1, and returning the full count
// reports success.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Pixel ToPixel(const Color& color) {
  const auto byte = [](float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The sides are declared before the pixels, so the pixel count uses the clamped values. It is
// multiplied as size_t, which keeps large sides from overflowing an int.
Image::Image(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
  // The decoder does not notice a short read, so a file with no end never reaches it.
  if (bytes.starts_with(kPngSignature) && bytes.rfind("IEND") != std::string_view::npos && PngFits(bytes)) {
    // The temporary stream lives to the end of the whole expression, so it closes only after
    // decoding.
    return FromSurface(Surface(IMG_LoadPNG_RW(Reading(bytes).get())));
  }
  if (bytes.starts_with(kJpegSignature) && JpegFits(bytes)) {
    return FromSurface(Surface(IMG_LoadJPG_RW(Reading(bytes).get())));
  }
  return std::nullopt;
}

std::optional<Image> Image::FromSvg(std::string_view svg, int width, int height) {
  if (svg.find("<svg") == std::string_view::npos) return std::nullopt;
  return FromSurface(Surface(IMG_LoadSizedSVG_RW(Reading(svg).get(), width, height)));
}

std::string Image::EncodePng() const {
  if (Empty()) return {};
  // The surface borrows the pixels without copying or owning them. The const_cast is there for
  // SDL's signature; saving only reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_,
                                                           height_, 32, width_ * sizeof(Pixel),
                                                           SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  // The final 0 tells the encoder not to close the stream, which lives on the stack and has no
  // close callback.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
  return bytes;
}

bool Image::SavePng(const std::string& path) const {
  const std::string bytes = EncodePng();
  return !bytes.empty() && SaveFile(path, bytes);
}

// Pixels are replaced, not blended. A source 10 wide pasted at x = -3 gives left 0 and right 7,
// and reads source columns 3 to 9. The early return also keeps At from being called with a column
// outside either image.
void Image::Paste(const Image& source, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + source.width_, width_);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
    std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
  }
}

}  // namespace platform
