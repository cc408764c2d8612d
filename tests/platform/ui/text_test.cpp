/*
 * Checks the path from a string to pixels: decoding UTF-8, shaping, breaking into lines, fitting
 * to a box, rasterising and painting. Layouts are measured in ems, so one layout serves each text
 * size, and a test multiplies by a size to get pixels. The helpers count lines, draw a line at 32
 * pixels to the em and count coloured pixels, which lets the emoji tests judge real pictures.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/ui/paint/painter.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/utf8.h"
#include "support/test_engine.h"

namespace platform {
namespace {

// The width is in ems. Rounding absorbs the float error in the division, so the count can be
// compared exactly.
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
  // Glyphs come out from left to right, so the first one belongs to the last letter, index 2.
  EXPECT_EQ(glyphs.front().character, 2u);
  // One letter three times must give three different glyphs: its initial, middle and final forms.
  EXPECT_EQ((std::set{glyphs[0].glyph.index, glyphs[1].glyph.index, glyphs[2].glyph.index}).size(), 3u);
}

TEST(Text, LinesBreakWhereEachScriptAllows) {
  const float two_words = TextLayout("dino dino").Measure().x;
  EXPECT_EQ(LinesOf(TextLayout("dino dino dino dino dino"), two_words), 3);
  EXPECT_EQ(LinesOf(TextLayout("a\n\nb"), kNoWrap), 3);
  EXPECT_EQ(LinesOf(TextLayout("恐龙恐龙恐龙"), 2), 3);
  // Two ems hold two characters, but 恐龙 would leave the stop to start the next line. So the lines
  // are 恐, 龙。, 恐 and 龙。.
  EXPECT_EQ(LinesOf(TextLayout("恐龙。恐龙。"), 2), 4) << "a full stop never starts a line";
  EXPECT_LE(TextLayout("Pachycephalosaurus").Measure(3).x, 3.01f) << "an overlong word is split";
  // Even with no width at all, each line takes one character, so the breaking comes to an end.
  EXPECT_EQ(LinesOf(TextLayout("abc"), 0), 3);
}

TEST(Text, ShrinksToFitBeforeSplittingAWord) {
  const TextLayout layout("Einstellungen");
  // The box is as wide as the word at size 35. Asked for 50, the fit must come down to about that
  // size and keep the word whole, and dividing the box by the size turns it back into ems.
  const Vec2 box(layout.Measure().x * 35, 200);
  const float size = layout.SizeToFit(box, 50, true);
  EXPECT_NEAR(size, 34, 1.5f);
  EXPECT_EQ(LinesOf(layout, box.x / size), 1);
  EXPECT_EQ(layout.SizeToFit({1000, 200}, 50, true), 50);
}

// Glyphs drawn from the first line's baseline, at 32 pixels to the em.
struct Drawn {
  GlyphBitmap bitmap;
  float top;  // In ems, from the line's top.
};
std::vector<Drawn> DrawLine(std::string_view text, float outline = 0) {
  std::vector<Drawn> drawn;
  for (const PlacedGlyph& placed : TextLayout(text).Place(kNoWrap, Align::kLeft).glyphs) {
    GlyphBitmap bitmap = RasteriseGlyph(placed.glyph, 32, outline);
    // The pen is in ems and the bitmap's top in pixels, hence the division. The bitmap is moved
    // away on the next line, so its top is read first.
    const float top = placed.pen.y + bitmap.top / 32.0f;
    drawn.push_back({std::move(bitmap), top});
  }
  return drawn;
}

// Counts pixels more than half opaque whose strongest and weakest channels differ by over 64.
// White, grey and black have no such spread, so plain ink does not count.
int ColouredPixels(const GlyphBitmap& bitmap) {
  return static_cast<int>(std::ranges::count_if(bitmap.colours, [](Pixel pixel) {
    return pixel.a > 128 &&
           std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 64;
  }));
}

TEST(Text, EmojiAreDrawnInTheirOwnColoursAndTakeRoom) {
  const std::vector<Drawn> drawn = DrawLine("a🦖");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_TRUE(drawn[0].bitmap.colours.empty()) << "letters are tinted by the text's colour";
  const GlyphBitmap& dinosaur = drawn[1].bitmap;
  EXPECT_GT(ColouredPixels(dinosaur), dinosaur.width * dinosaur.height / 5);
  EXPECT_NEAR(dinosaur.height, 32 * 1.17f, 3) << "scaled from the font's own size to the text's";
  EXPECT_LE(drawn[1].top, 0) << "within its line";
  EXPECT_GE(drawn[1].top - dinosaur.height / 32.0f, -kLineHeight);

  const GlyphBitmap outline =
      RasteriseGlyph(TextLayout("🦖").Place(kNoWrap, Align::kLeft).glyphs.at(0).glyph, 32, 2);
  EXPECT_TRUE(outline.colours.empty()) << "an outline takes the outline's colour";
  EXPECT_GE(outline.width, dinosaur.width + 4);

  const float letter = TextLayout("a").Measure().x;
  const float emoji = TextLayout("a🦖").Measure().x - letter;
  EXPECT_GT(emoji, 1);
  EXPECT_NEAR(TextLayout("a🦖🦖🦖🦖🦖").Measure().x, letter + 5 * emoji, 0.01f);
  // Two and a half emoji of width hold two to a line, so five make lines of 2, 2 and 1.
  EXPECT_EQ(LinesOf(TextLayout("🦖🦖🦖🦖🦖"), 2.5f * emoji), 3) << "a line may break between emoji";
  EXPECT_NEAR(TextLayout("a🦖").Place(kNoWrap, Align::kLeft).end.x, letter + emoji, 0.01f) << "the caret";
}

TEST(Text, EmojiMixWithOtherScripts) {
  EXPECT_EQ(DrawLine("é 🦖 日 ñ").size(), 7u);
  EXPECT_TRUE(TextLayout("🦖 مرحبا").IsRightToLeft()) << "an emoji does not set the direction";
  EXPECT_EQ(LinesOf(TextLayout("恐龙🦖恐龙"), 3.5f), 2);
  // A joined pair, a skin tone, a flag and a keycap are each one picture.
  for (const std::string sequence : {"👩‍🚀", "👍🏽", "🇫🇷", "1️⃣", "❤️"}) {
    const std::vector<Drawn> drawn = DrawLine(sequence);
    // Each sequence is several code points, so a count of one glyph shows that they were joined
    // and not drawn side by side.
    ASSERT_EQ(drawn.size(), 1u) << sequence;
    EXPECT_GT(ColouredPixels(drawn[0].bitmap), 0) << sequence;
  }
}

TEST(Text, ACharacterThatNoFontHasIsABoxAndOneLogLine) {
  const testing_support::LogRecorder log;
  const float letter = TextLayout("a").Measure().x;
  EXPECT_GT(TextLayout("a\U0010FFFD").Measure().x, letter + 0.5f);
  const std::vector<Drawn> drawn = DrawLine("\U0010FFFD\U0010FFFC");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_GT(std::ranges::count_if(drawn[0].bitmap.coverage, [](uint8_t ink) { return ink > 128; }), 32 * 2);
  // Two different characters are missing and the text is laid out more than once, yet the log may
  // gain one line at most.
  EXPECT_LE(log.Count("No installed font has"), 1);
}

// Records the colour of each glyph's quad.
struct ColourRecorder : PaintSurface {
  // The first vertex stands for the whole quad, so the span must not be empty.
  void AddFan(const TextureRef&, std::span<const Vertex> vertices) override {
    colours.push_back(vertices.front().color);
  }
  std::vector<Color> colours;
};

TEST(Text, EmojiAreNotTintedButTheirOutlinesAre) {
  testing_support::TestEngine engine;
  ColourRecorder surface;
  const Painter painter{.surface = &surface};
  const TextBlock block = TextLayout("a🦖").Place(kNoWrap, Align::kLeft);
  constexpr Color kBrown{0.4f, 0.2f, 0.1f, 0.5f};
  painter.Glyphs(block, {0, 0}, 24, 0, kBrown);
  painter.Glyphs(block, {0, 0}, 24, 2, kBrown);
  // The plain pass comes first: the letter is brown, while the emoji is white at the text's alpha,
  // which keeps its colours but lets it fade with the text. The outline pass tints both.
  EXPECT_EQ(surface.colours, (std::vector<Color>{kBrown, Color{1, 1, 1, kBrown.a}, kBrown, kBrown}));
}

// The lone FF gives one replacement. E4 BD is a three-byte character cut short, and each of its
// two bytes gives one of its own.
TEST(Text, MalformedBytesAreReplaced) { EXPECT_EQ(DecodeUtf8("a\xFFé\xE4\xBD"), U"a\uFFFDé\uFFFD\uFFFD"); }

}  // namespace
}  // namespace platform
