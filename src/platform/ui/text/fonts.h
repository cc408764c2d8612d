#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/image.h"

// The app's typeface with its fallbacks for other scripts. Main thread only.
namespace platform {

// One shape of one font.
struct Glyph {
  uint16_t font = 0;
  uint16_t index = 0;
};

// Lengths are in ems: multiples of the font size.
struct ShapedGlyph {
  Glyph glyph;
  Vec2 offset{0};
  float advance = 0;
  uint32_t character = 0;  // The first of the characters that it stands for.
};

struct GlyphBitmap {
  int left = 0;  // From the pen to the bitmap's top left corner, y up.
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // Top row first.
  std::vector<Pixel>
      colours;  // The same pixels in the glyph's own colours; empty for one tinted by the text.
};

// The glyphs of one line from left to right. A character that no installed font has is shown as a box.
// `language` is a code such as "ja"; it chooses between regional forms and may be empty.
std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, bool right_to_left, const std::string& language);

// The glyph at a font size in pixels, grown on every side by `outline` pixels. A glyph of a colour font
// comes in its colours, but its outline is a plain shape for the outline's colour.
GlyphBitmap RasteriseGlyph(Glyph glyph, int size, float outline);

}  // namespace platform
