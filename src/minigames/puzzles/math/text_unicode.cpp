/*
 * Decodes written character codes, and paints a label either as a picture or as plain text.
 */
#include "minigames/puzzles/math/text_unicode.h"

#include <charconv>

#include "platform/ui/picture.h"
#include "platform/ui/text/utf8.h"

namespace minigames::GameMath {

using namespace platform;

std::string TextUnicode::Decode(std::string_view value) {
  constexpr std::string_view kMark = "\\u";
  constexpr size_t kLength = kMark.size() + 4;
  std::string decoded;
  while (!value.empty()) {
    uint16_t code = 0;
    // All four digits must be read. With 00e9 they are; with 12g4 from_chars stops at the g, and
    // the text is copied byte by byte as it stands.
    const bool is_escape =
        value.starts_with(kMark) && value.size() >= kLength &&
        std::from_chars(value.data() + kMark.size(), value.data() + kLength, code, 16).ptr ==
            value.data() + kLength;
    decoded += is_escape ? EncodeUtf8(std::u32string(1, code)) : std::string(1, value.front());
    value.remove_prefix(is_escape ? kLength : 1);
  }
  return decoded;
}

void TextUnicode::Paint(const Painter& painter, const Rect& rect) {
  const std::string text = Text();
  if (!disableDirty) drawn_ = text;
  if (const auto glyph = glyphs.find(drawn_); glyph != glyphs.end())
    return Picture(glyph->second).Paint(painter, rect);
  // Label::Paint draws the label's own text, so the held text is lent to it and the current one
  // put back afterwards.
  SetText(drawn_);
  Label::Paint(painter, rect);
  SetText(text);
}

}  // namespace minigames::GameMath
