#include <set>

#include <gtest/gtest.h>

#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/utf8.h"

namespace platform {
namespace {

int LinesOf(const TextLayout& layout, float width) {
  return RoundToInt(layout.Measure(width).y / kLineHeight);
}

TEST(Text, EveryScriptHasAGlyphForEachLetter) {
  for (const std::string word : {"Hello", "Chào", "Привет", "مرحب", "你好", "こんにちは", "안녕"}) {
    const TextBlock block = TextLayout(word).Place(kNoWrap, Align::kLeft);
    EXPECT_EQ(block.glyphs.size(), DecodeUtf8(word).size()) << word;
    EXPECT_FALSE(RasteriseGlyph(block.glyphs.at(0).glyph, 32, 0).coverage.empty()) << word;
  }
}

TEST(Text, ArabicIsJoinedAndRunsFromRightToLeft) {
  EXPECT_TRUE(TextLayout("12 ببب").IsRightToLeft());
  const std::vector<ShapedGlyph> glyphs = ShapeLine(U"ببب", true, "ar");
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs.front().character, 2u);
  EXPECT_EQ((std::set{glyphs[0].glyph.index, glyphs[1].glyph.index, glyphs[2].glyph.index}).size(), 3u);
}

TEST(Text, LinesBreakWhereEachScriptAllows) {
  const float two_words = TextLayout("dino dino").Measure().x;
  EXPECT_EQ(LinesOf(TextLayout("dino dino dino dino dino"), two_words), 3);
  EXPECT_EQ(LinesOf(TextLayout("a\n\nb"), kNoWrap), 3);
  EXPECT_EQ(LinesOf(TextLayout("恐龙恐龙恐龙"), 2), 3);
  EXPECT_EQ(LinesOf(TextLayout("恐龙。恐龙。"), 2), 4) << "a full stop never starts a line";
  EXPECT_LE(TextLayout("Pachycephalosaurus").Measure(3).x, 3.01f) << "an overlong word is split";
  EXPECT_EQ(LinesOf(TextLayout("abc"), 0), 3);
}

TEST(Text, ShrinksToFitBeforeSplittingAWord) {
  const TextLayout layout("Einstellungen");
  const Vec2 box(layout.Measure().x * 35, 200);
  const float size = layout.SizeToFit(box, 50, true);
  EXPECT_NEAR(size, 34, 1.5f);
  EXPECT_EQ(LinesOf(layout, box.x / size), 1);
  EXPECT_EQ(layout.SizeToFit({1000, 200}, 50, true), 50);
}

TEST(Text, MalformedBytesAreReplaced) { EXPECT_EQ(DecodeUtf8("a\xFFé\xE4\xBD"), U"a\uFFFDé\uFFFD\uFFFD"); }

}  // namespace
}  // namespace platform
