#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/ui/text/fonts.h"

// Breaks text into lines and places its glyphs. All lengths are in ems.
namespace platform {

inline constexpr float kLineHeight = 1.25f;
inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

// `kStart` is left for left-to-right text and right for right-to-left text.
enum class Align { kStart, kLeft, kCenter, kRight };

struct PlacedGlyph {
  Glyph glyph;
  Vec2 pen;  // From the top left corner of the block, y up.
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size{0};
  Vec2 end{0};  // The middle of the last line, where the next character would go.
};

// A text that has been measured once, so that trying it at many widths is cheap.
class TextLayout {
 public:
  TextLayout() = default;
  explicit TextLayout(std::string_view utf8, std::string language = "");

  bool IsRightToLeft() const { return right_to_left_; }

  // The size when wrapped at `width`. Lines break between words, between Chinese or Japanese
  // characters and beside emoji; a word wider than a line is split.
  Vec2 Measure(float width = kNoWrap) const;

  // The largest font size up to `size` at which the text fits a box given in the same unit. Words are
  // kept whole unless that would take less than half of `size`.
  float SizeToFit(Vec2 box, float size, bool wrap) const;

  // Lines are aligned within the widest of them.
  TextBlock Place(float width, Align align) const;

 private:
  struct Line {
    size_t begin;
    size_t end;
    float width;
  };

  std::vector<Line> Break(float width) const;
  bool RunsRightToLeftAt(size_t index) const;
  std::vector<ShapedGlyph> Shape(size_t begin, size_t end) const;
  Line TrimmedLine(size_t begin, size_t end) const;
  bool MayBreakBefore(size_t index) const;
  float WidestWord() const;

  std::u32string text_;
  std::string language_;
  std::vector<float> offsets_{0.0f};  // The width of the first n characters.
  bool right_to_left_ = false;
};

// Where the left edge of a line goes, as a share of the room to spare.
float AlignShare(Align align, bool right_to_left);

}  // namespace platform
