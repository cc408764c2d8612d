/*
 * Decodes and shapes the text once in the constructor and keeps the running sum of advances in
 * `offsets_`, so that the width of a stretch is one subtraction. Break walks those sums to choose
 * lines; Measure, and SizeToFit through it, need no more shaping. Place breaks at the same width,
 * then shapes each line anew to get its glyphs in order. MayBreakBefore decides for both Break and
 * WidestWord where a word ends, so the two agree.
 */
#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <numeric>

#include "platform/ui/text/utf8.h"

namespace platform {
namespace {

// 0.625 + 0.35 = 0.975, so letters 0.7 high lie evenly around the middle of the line at 0.625.
constexpr float kBaseline = kLineHeight / 2 + 0.35f;  // Below a line's top: centres capitals and digits.
constexpr float kSlack = 0.01f;  // So that text fits a box of exactly its measured width.
constexpr std::u32string_view kNeverStartsLine =
    U"、。，．！？：；）」』】〉》…・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)”’";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〈《(“‘";

// The no-break space U+00A0 is left out, so it is not trimmed from a line's end.
bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == 0x200B; }
bool IsRightToLeftLetter(char32_t c) { return (c >= 0x590 && c <= 0x8FF) || (c >= 0xFB1D && c <= 0xFEFC); }

// Emoji and other pictographs; like Chinese characters, they may stand at either end of a line.
bool IsPictograph(char32_t c) { return (c >= 0x2600 && c <= 0x27BF) || (c >= 0x1F000 && c <= 0x1FAFF); }

// Joiners, variation selectors, skin tones, keycaps and tags, which a line never breaks before.
bool Extends(char32_t c) {
  return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         (c >= 0xE0020 && c <= 0xE007F);
}

bool IsFlagHalf(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

bool IsLetter(char32_t c) {
  // Digits and ASCII punctuation don't count, so "12" before a Hebrew word leaves the direction to
  // the word.
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c < 0x2000) ||
         (c >= 0x3040 && !IsPictograph(c) && !Extends(c));
}

// Chinese and Japanese are written without spaces. Korean has them, and breaks at them.
bool IsUnspaced(char32_t c) {
  // Hangul syllables, U+AC00 to U+D7A3, fall in the gap between the first two ranges.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF9F) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

float AlignShare(Align align, bool right_to_left) {
  if (align == Align::kCenter) return 0.5f;
  return align == Align::kRight || (align == Align::kStart && right_to_left) ? 1.0f : 0.0f;
}

TextLayout::TextLayout(std::string_view utf8, std::string language)
    : text_(DecodeUtf8(utf8)), language_(std::move(language)) {
  // Must come before `offsets_` is filled, whose indices are those of the cleaned text.
  std::erase(text_, U'\r');
  std::ranges::replace(text_, U'\t', U' ');
  right_to_left_ = RunsRightToLeftAt(0);

  offsets_.resize(text_.size() + 1);
  for (size_t begin = 0; begin < text_.size();) {
    const size_t end = std::min(text_.find(U'\n', begin), text_.size());
    for (const ShapedGlyph& glyph : Shape(begin, end)) {
      // The advance of character n goes to slot n + 1, so the sum turns advances 0.5 and 0.6 into
      // 0, 0.5, 1.1. A ligature's advance falls on its first character.
      offsets_[begin + glyph.character + 1] += glyph.advance;
    }
    begin = end + 1;
  }
  std::partial_sum(offsets_.begin(), offsets_.end(), offsets_.begin());
}

// The first letter of a paragraph gives its direction.
bool TextLayout::RunsRightToLeftAt(size_t index) const {
  while (index > 0 && text_[index - 1] != U'\n') --index;
  // The search runs on past the line end, so a paragraph of digits takes the direction of the next
  // letter below it. Without a letter the text runs left to right.
  const auto first_letter = std::find_if(text_.begin() + index, text_.end(), IsLetter);
  return first_letter != text_.end() && IsRightToLeftLetter(*first_letter);
}

std::vector<ShapedGlyph> TextLayout::Shape(size_t begin, size_t end) const {
  return ShapeLine(std::u32string_view(text_).substr(begin, end - begin), RunsRightToLeftAt(begin),
                   language_);
}

// Needs 0 < index < text_.size(). What forbids a break is tested first and overrules what allows
// one.
bool TextLayout::MayBreakBefore(size_t index) const {
  const char32_t before = text_[index - 1];
  const char32_t after = text_[index];
  // Spaces stay at the end of the line before, where TrimmedLine cuts them off.
  if (IsSpace(after) || kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
  if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
  if (Extends(after) || before == 0x200D || (IsFlagHalf(before) && IsFlagHalf(after))) return false;
  // A hyphen needs a letter after it: "well-known" may be split, "3-5" may not.
  return IsSpace(before) || (before == U'-' && IsLetter(after)) || IsUnspaced(before) || IsUnspaced(after) ||
         IsPictograph(before) || IsPictograph(after);
}

TextLayout::Line TextLayout::TrimmedLine(size_t begin, size_t end) const {
  while (end > begin && IsSpace(text_[end - 1])) --end;
  return {begin, end, offsets_[end] - offsets_[begin]};
}

std::vector<TextLayout::Line> TextLayout::Break(float width) const {
  std::vector<Line> lines;
  size_t begin = 0;
  size_t last_break = 0;
  for (size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == U'\n') {
      lines.push_back(TrimmedLine(begin, i));
      begin = i + 1;
      continue;
    }
    if (i == begin) continue;
    if (MayBreakBefore(i)) last_break = i;
    // Spaces and characters without an advance may hang over the edge; they never push a word to
    // the next line.
    const bool takes_room = offsets_[i + 1] > offsets_[i] && !IsSpace(text_[i]);
    if (takes_room && offsets_[i + 1] - offsets_[begin] > width + kSlack) {
      // A `last_break` left from an earlier line is not beyond `begin`, so it is ignored and the
      // word is split at `i`.
      const size_t end = last_break > begin ? last_break : i;
      lines.push_back(TrimmedLine(begin, end));
      // The loop's ++i then steps over the new line's first character, so a line holds at least
      // one and the loop ends even at width 0.
      begin = i = end;
    }
  }
  // Added even when empty: Measure takes a maximum, which needs at least one line.
  lines.push_back(TrimmedLine(begin, text_.size()));
  return lines;
}

float TextLayout::WidestWord() const {
  float widest = 0;
  for (size_t begin = 0, i = 1; i <= text_.size(); ++i) {
    if (i < text_.size() && text_[i] != U'\n' && !MayBreakBefore(i)) continue;
    widest = std::max(widest, TrimmedLine(begin, i).width);
    begin = i;
  }
  return widest;
}

Vec2 TextLayout::Measure(float width) const {
  const std::vector<Line> lines = Break(width);
  return {std::ranges::max(lines, {}, &Line::width).width, lines.size() * kLineHeight};
}

float TextLayout::SizeToFit(Vec2 box, float size, bool wrap) const {
  constexpr float kStep = 0.95f;
  constexpr float kSmallestShare = 0.05f;
  if (box.x <= 0 || box.y <= 0 || size <= 0) return size;
  const float widest_word = wrap ? WidestWord() : 0;
  float trial = size;
  for (; trial > size * kSmallestShare; trial *= kStep) {
    // In ems at this size, so the offsets serve for every trial. A size of 50 is followed by 47.5,
    // then 45.125.
    const Vec2 room = box / trial + kSlack;
    // At size 50, trials above 25 are passed over while a word is too wide; from there on Break
    // may split it.
    if (widest_word > room.x && trial > size / 2) continue;
    const Vec2 needed = Measure(wrap ? box.x / trial : kNoWrap);
    if (needed.x <= room.x && needed.y <= room.y) break;
  }
  // If nothing fits, this is the first trial at or below a twentieth of `size`.
  return trial;
}

TextBlock TextLayout::Place(float width, Align align) const {
  TextBlock block{.size = Measure(width)};
  float top = 0;
  for (const Line& line : Break(width)) {
    const float left = (block.size.x - line.width) * AlignShare(align, right_to_left_);
    Vec2 pen(left, top - kBaseline);
    // Shaped again, because the order of mixed directions holds within a line only.
    for (const ShapedGlyph& shaped : Shape(line.begin, line.end)) {
      block.glyphs.push_back({shaped.glyph, pen + shaped.offset});
      pen.x += shaped.advance;
    }
    // Spaces trimmed from the end still move `end`, so it follows a typed space. Each line
    // overwrites it and the last one's value stays.
    const float trailing = offsets_.back() - offsets_[line.end];
    block.end = {right_to_left_ ? left - trailing : pen.x + trailing, top - kLineHeight / 2};
    top -= kLineHeight;
  }
  return block;
}

}  // namespace platform
