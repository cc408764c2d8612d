/*
 * Turns text into glyphs with positions, and glyphs into bitmaps. ShapeLine picks a face for each
 * character, lets raqm lay out the line and returns lengths in ems, so one result serves any size.
 * RasteriseGlyph later draws a glyph by its font number at a size in pixels, with an optional
 * outline. Both share the faces of FontLibrary, and each sets the size of a face before using it,
 * since the other may have changed it. Characters without a font travel as `kBoxFont` and are
 * drawn as boxes.
 */
#include "platform/ui/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>

#include <raqm.h>

#include "platform/device/log.h"

namespace platform {
namespace {

// In order of preference; fontconfig goes on to any other font that has the character.
constexpr const char* kFamilies[] = {"Quicksand", "Noto Sans", "Noto Sans Arabic", "Noto Sans CJK SC"};
constexpr int kShapingSize = 256;  // Large enough that rounding to 1/64 pixel does not show.
constexpr float kSubpixels = 64;
// Without hinting, outlines scale evenly, so advances measured at the shaping size also fit the
// sizes drawn.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr uint16_t kBoxFont = 0xFFFF;  // Stands in for the font of a character that no font has.
constexpr float kBoxAdvance = 0.7f;
// The main typeface is slim even in bold. This much more, in ems, makes it as sturdy as its fallbacks.
constexpr float kExtraWeight = 0.026f;

template <typename T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* value) { Free(value); })>;

// One instance, made on first use, opens font files only when a character needs them. A face's
// position in `faces_` is the font number stored in glyphs, so entries must not be removed or
// reordered.
class FontLibrary {
 public:
  static FontLibrary& Get() {
    static FontLibrary library;
    return library;
  }

  // Null when no font has the character. A colour font is taken first if `colour` and it has one.
  FT_Face FaceFor(char32_t character, bool colour = false) {
    // Unicode ends at 0x10FFFF, which leaves bit 31 free to keep the colour lookup apart: U+2764
    // in colour has the key 0x80002764. A null result is stored too, so a missing character is
    // searched for once.
    const auto [entry, is_new] = face_of_.try_emplace(character | uint32_t{colour} << 31);
    if (is_new && colour) entry->second = Search(character, /*only_colour=*/true);
    if (is_new && !entry->second) entry->second = Search(character, /*only_colour=*/false);
    return entry->second;
  }

  FT_Face Face(uint16_t font) const { return faces_[font]; }
  uint16_t FontOf(FT_Face face) const { return std::ranges::find(faces_, face) - faces_.begin(); }
  FT_Stroker Stroker() const { return stroker_; }

 private:
  FontLibrary() : config_(FcInitLoadConfigAndFonts()) {
    FT_Init_FreeType(&library_);
    FT_Stroker_New(library_, &stroker_);
    FcPattern* pattern = FcPatternCreate();
    for (const char* family : kFamilies) {
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcDefaultSubstitute(pattern);
    FcResult result;
    candidates_ = FcFontSort(config_, pattern, /*trim=*/FcTrue, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!candidates_ || candidates_->nfont == 0) LogError("No font is installed: texts will be blank");
  }

  ~FontLibrary() {
    // The stroker was made with the library, so it goes first. Closing the library then frees the
    // faces.
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
    if (candidates_) FcFontSetDestroy(candidates_);
    if (config_) FcConfigDestroy(config_);
  }

  FT_Face Search(char32_t character, bool only_colour) {
    // The candidates are sorted by preference, so the first match wins. The character set comes
    // from fontconfig's own data, which spares opening files that lack the character; a file that
    // fails to open passes the search on to the next.
    for (int i = 0; candidates_ && i < candidates_->nfont; ++i) {
      FcCharSet* characters = nullptr;
      FcPatternGetCharSet(candidates_->fonts[i], FC_CHARSET, 0, &characters);
      if (!characters || !FcCharSetHasChar(characters, character)) continue;
      FcBool colour = FcFalse;
      FcPatternGetBool(candidates_->fonts[i], FC_COLOR, 0, &colour);
      if (only_colour && !colour) continue;
      if (FT_Face face = Open(candidates_->fonts[i])) return face;
    }
    return nullptr;
  }

  FT_Face Open(const FcPattern* font) {
    // The new entry starts as null and stays so on any failure below, so an unusable file is not
    // opened again for the next character.
    const auto [entry, is_new] = opened_.try_emplace(font);
    if (!is_new) return entry->second;
    FcChar8* path = nullptr;
    int index = 0;
    FcPatternGetString(font, FC_FILE, 0, &path);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (!path || FT_New_Face(library_, reinterpret_cast<const char*>(path), index, &face) != 0)
      return nullptr;
    // Colour emoji come as bitmaps of fixed sizes, which are scaled when drawn.
    if (!FT_IS_SCALABLE(face) && !(FT_HAS_COLOR(face) && FT_HAS_FIXED_SIZES(face))) return nullptr;
    faces_.push_back(face);
    return entry->second = face;
  }

  FcConfig* config_;
  FcFontSet* candidates_ = nullptr;
  FT_Library library_ = nullptr;  // Owns the faces.
  FT_Stroker stroker_ = nullptr;
  std::vector<FT_Face> faces_;
  std::map<const FcPattern*, FT_Face> opened_;
  std::unordered_map<char32_t, FT_Face> face_of_;
};

// The face that supplies the space is taken as the main typeface, and it alone is thickened.
float ExtraWeightOf(FT_Face face) { return face == FontLibrary::Get().FaceFor(U' ') ? kExtraWeight : 0; }

// The largest of a bitmap font's sizes.
int LargestStrike(FT_Face face) {
  const std::span sizes(face->available_sizes, face->num_fixed_sizes);
  return static_cast<int>(std::ranges::max_element(sizes, {}, &FT_Bitmap_Size::y_ppem) - sizes.begin());
}

// Drawing leaves a face at whatever size it last used, so this must run before each layout. Bitmap
// fonts cannot be set to an arbitrary size and use their largest one.
void SetShapingSize(FT_Face face) {
  if (!FT_IS_SCALABLE(face)) {
    FT_Select_Size(face, LargestStrike(face));
  } else if (face->size->metrics.y_ppem != kShapingSize) {
    FT_Set_Pixel_Sizes(face, 0, kShapingSize);
  }
}

// Accents, joiners, variation selectors, skin tones, keycaps and tags belong to the character before them.
bool ClingsToPrevious(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
         c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

// Characters shown as emoji unless asked otherwise: those of the pictographic planes, the few older
// symbols that are emoji by default, and any followed by the emoji variation selector.
bool WantsColour(char32_t c, char32_t next) {
  constexpr std::pair<char32_t, char32_t> kEmojiByDefault[] = {
      {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3},  {0x25FD, 0x25FE},
      {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693},  {0x26A1, 0x26A1},
      {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE},  {0x26D4, 0x26D4},
      {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA},  {0x26FD, 0x26FD},
      {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},  {0x274E, 0x274E},
      {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0},  {0x27BF, 0x27BF},
      {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x1F000, 0x1FAFF}};
  return next == 0xFE0F || std::ranges::any_of(kEmojiByDefault, [c](const auto& range) {
           return c >= range.first && c <= range.second;
         });
}

void AssignFaces(raqm_t* shaper, std::u32string_view line, FT_Face fallback) {
  FontLibrary& fonts = FontLibrary::Get();
  FT_Face previous = nullptr;
  for (size_t i = 0; i < line.size(); ++i) {
    const char32_t next = i + 1 < line.size() ? line[i + 1] : 0;
    // A run of one face is shaped together, so a skin tone must share the face of its emoji for
    // the two to merge into one glyph. At the start of a line there is nothing to cling to, and
    // the character is looked up by itself.
    FT_Face face =
        previous && ClingsToPrevious(line[i]) ? previous : fonts.FaceFor(line[i], WantsColour(line[i], next));
    // The fallback lacks the character as well and yields glyph 0, which ShapeLine turns into a
    // box.
    if (!face) face = fallback;
    SetShapingSize(face);
    raqm_set_freetype_face_range(shaper, face, i, 1);
    previous = face;
  }
}

// Harfbuzz's lengths are in 1/64 pixel at the size that the face was set to.
float EmsPerUnit(FT_Face face) { return 1 / (kSubpixels * face->size->metrics.x_ppem); }

// Logged once, so that a long chat of them does not flood the log.
void LogMissing(char32_t character) {
  static bool logged = false;
  if (std::exchange(logged, true)) return;
  LogWarning("No installed font has U+{:04X}: characters that no font has are shown as boxes",
             static_cast<uint32_t>(character));
}

// How much of each of `from` pixels falls into each of `to` pixels that span the same length.
struct Share {
  int from;
  float weight;
};
std::vector<std::vector<Share>> Shares(int from, int to) {
  std::vector<std::vector<Share>> shares(to);
  const float step = static_cast<float>(from) / to;
  for (int i = 0; i < to; ++i) {
    const float begin = i * step;
    const float end = begin + step;
    for (int source = static_cast<int>(begin); source < from && source < end; ++source) {
      const float inside = std::min(end, source + 1.0f) - std::max(begin, static_cast<float>(source));
      if (inside > 0) shares[i].push_back({source, inside / step});
    }
  }
  return shares;
}

// Adding 0.5 rounds to the nearest, and clamping first keeps 255.5 from exceeding a byte.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f) + 0.5f); }

// A glyph of a colour font in its own colours, drawn at the font's own size and scaled to `size` by
// averaging, so that a large bitmap stays smooth when small.
GlyphBitmap RasteriseInColour(FT_Face face, uint16_t index, int size) {
  // FreeType returns nonzero for an error, here and below. An empty bitmap is the answer to all of
  // them.
  if (FT_IS_SCALABLE(face) ? FT_Set_Pixel_Sizes(face, 0, size) : FT_Select_Size(face, LargestStrike(face)))
    return {};
  if (FT_Load_Glyph(face, index, FT_LOAD_COLOR | FT_LOAD_RENDER)) return {};
  const FT_Bitmap& source = face->glyph->bitmap;
  // Glyphs without ink, or drawn in another pixel format, come out empty as well.
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) return {};

  // A strike of 128 drawn at 32 gives 0.25. The bearings shrink by the same factor, so the picture
  // keeps its place on the baseline.
  const float scale = static_cast<float>(size) / face->size->metrics.y_ppem;
  GlyphBitmap bitmap{.left = static_cast<int>(std::lround(face->glyph->bitmap_left * scale)),
                     .top = static_cast<int>(std::lround(face->glyph->bitmap_top * scale)),
                     .width = std::max(static_cast<int>(std::lround(source.width * scale)), 1),
                     .height = std::max(static_cast<int>(std::lround(source.rows * scale)), 1)};
  // Columns and rows can be weighted separately, because the overlap of two pixels is the product
  // of their overlaps in x and y.
  const auto columns = Shares(static_cast<int>(source.width), bitmap.width);
  const auto rows = Shares(static_cast<int>(source.rows), bitmap.height);
  for (const std::vector<Share>& row : rows) {
    for (const std::vector<Share>& column : columns) {
      Vec4 sum(0);  // Blue, green, red and alpha, with alpha multiplied in, as FreeType gives them.
      for (const Share& down : row) {
        const uint8_t* line = source.buffer + down.from * source.pitch;
        for (const Share& across : column) {
          const uint8_t* bgra = line + 4 * across.from;
          sum += Vec4(bgra[0], bgra[1], bgra[2], bgra[3]) * (down.weight * across.weight);
        }
      }
      const uint8_t alpha = ToByte(sum.a);
      // Divides the alpha out again and turns BGR into RGB: a blue of 64 at alpha 128 becomes 128.
      // Where alpha rounds to 0 the colour is black, which avoids dividing by zero.
      const Vec3 colour = alpha ? Vec3(sum.z, sum.y, sum.x) * (255 / sum.a) : Vec3(0);
      bitmap.coverage.push_back(alpha);
      bitmap.colours.push_back({ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), alpha});
    }
  }
  return bitmap;
}

// The shape of `bitmap` grown by `outline` pixels on every side, with no colours of its own.
GlyphBitmap Grown(const GlyphBitmap& bitmap, float outline) {
  // One pixel beyond the rounded-up outline leaves room for the soft edge.
  const int reach = static_cast<int>(std::ceil(outline)) + 1;
  // `top` counts upwards from the baseline and `left` to the right, so growing raises one and
  // lowers the other.
  GlyphBitmap grown{.left = bitmap.left - reach,
                    .top = bitmap.top + reach,
                    .width = bitmap.width + 2 * reach,
                    .height = bitmap.height + 2 * reach};
  grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const uint8_t ink = bitmap.coverage[y * bitmap.width + x];
      if (ink == 0) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          // With an outline of 2, a pixel at distance 1 is fully covered, one at 2 half and one at
          // 3 not at all.
          const float near = std::clamp(
              outline + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
          uint8_t& out = grown.coverage[(y + reach + dy) * grown.width + x + reach + dx];
          // The maximum, not the sum, since the discs of neighbouring pixels overlap and would add
          // up to too much ink.
          out = std::max(out, static_cast<uint8_t>(ink * near));
        }
      }
    }
  }
  return grown;
}

// A hollow rounded box from the baseline to about the height of capitals.
GlyphBitmap RasteriseBox(int size, float outline) {
  // The outline widens the stroke to both sides, inwards too.
  const float half_stroke = 0.04f * size + outline;
  const Vec2 low(0.1f * size, 0);
  const Vec2 high(0.6f * size, 0.7f * size);
  const float radius = 0.1f * size;
  const int reach = static_cast<int>(std::ceil(half_stroke)) + 1;
  GlyphBitmap box{.left = static_cast<int>(low.x) - reach,
                  .top = static_cast<int>(std::ceil(high.y)) + reach};
  box.width = static_cast<int>(std::ceil(high.x)) + reach - box.left;
  box.height = box.top + reach;
  const Vec2 centre = (low + high) / 2.0f;
  const Vec2 half = (high - low) / 2.0f - radius;
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      // The pixel's centre in glyph space, where y grows upwards while rows run downwards.
      const Vec2 point(box.left + x + 0.5f, box.top - y - 0.5f);
      // `beyond` is how far the point lies outside the box shrunk by the radius, so the rounded
      // contour is where its length equals the radius. At size 40 without an outline the radius is
      // 4 and half the stroke 1.6: the middle is 4 away from the contour and stays empty.
      const Vec2 beyond = glm::max(glm::abs(point - centre) - half, Vec2(0));
      const float edge = std::abs(glm::length(beyond) - radius);
      box.coverage.push_back(static_cast<uint8_t>(std::clamp(half_stroke + 0.5f - edge, 0.0f, 1.0f) * 255));
    }
  }
  return box;
}

}  // namespace

// Returns nothing for an empty line, without any font, or when the layout fails.
std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, bool right_to_left,
                                   const std::string& language) {
  FontLibrary& fonts = FontLibrary::Get();
  FT_Face main_face = fonts.FaceFor(U' ');
  if (line.empty() || !main_face) return {};

  const Owned<raqm_t, raqm_destroy> shaper(raqm_create());
  // One element per character, so the clusters that raqm reports are indices into `line`.
  const std::vector<uint32_t> characters(line.begin(), line.end());
  raqm_set_text(shaper.get(), characters.data(), characters.size());
  raqm_set_par_direction(shaper.get(), right_to_left ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
  if (!language.empty()) raqm_set_language(shaper.get(), language.c_str(), 0, line.size());
  // Must follow raqm_set_text, because the ranges refer to the text already set, and precede the
  // layout, which uses the faces and their sizes.
  AssignFaces(shaper.get(), line, main_face);
  if (!raqm_layout(shaper.get())) return {};

  size_t count = 0;
  // The array belongs to the shaper and lies in visual order from left to right, also for
  // right-to-left text.
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  std::vector<ShapedGlyph> shaped;
  for (size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& glyph = glyphs[i];
    // Index 0 is a font's glyph for a missing character.
    if (glyph.index == 0) {
      LogMissing(line[glyph.cluster]);
      shaped.push_back({.glyph = {kBoxFont, 0}, .advance = kBoxAdvance, .character = glyph.cluster});
      continue;
    }
    // At 256 pixels per em an advance of 8192 units is 8192 / (64 * 256) = 0.5 em.
    const float to_ems = EmsPerUnit(glyph.ftface);
    // The advance grows by the weight that RasteriseGlyph adds to the shape. Marks with no advance
    // get none, or they would push the following letters along.
    shaped.push_back(
        {.glyph = {fonts.FontOf(glyph.ftface), static_cast<uint16_t>(glyph.index)},
         .offset = Vec2(glyph.x_offset, glyph.y_offset) * to_ems,
         .advance = glyph.x_advance * to_ems + (glyph.x_advance ? ExtraWeightOf(glyph.ftface) : 0),
         .character = glyph.cluster});
  }
  return shaped;
}

GlyphBitmap RasteriseGlyph(Glyph glyph, int size, float outline) {
  if (glyph.font == kBoxFont) return RasteriseBox(size, outline);
  FontLibrary& fonts = FontLibrary::Get();
  FT_Face face = fonts.Face(glyph.font);
  if (FT_HAS_COLOR(face)) {
    GlyphBitmap coloured = RasteriseInColour(face, glyph.index, size);
    // The outline of a colour glyph is grown from its finished coverage, since there is no single
    // contour to stroke.
    return outline > 0 && !coloured.coverage.empty() ? Grown(coloured, outline) : coloured;
  }
  if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Glyph(face, glyph.index, kLoadFlags)) return {};
  // In 1/64 pixel: at size 50 this is 83, about 1.3 pixels. Other faces get 0 and keep their
  // shape.
  const auto weight = static_cast<FT_Pos>(ExtraWeightOf(face) * size * kSubpixels);
  FT_Outline_Embolden(&face->glyph->outline, weight);
  // Emboldening extends the outline upwards from the baseline, and moving it down by half spreads
  // the gain over top and bottom. Sideways the wider advance makes room for it.
  FT_Outline_Translate(&face->glyph->outline, 0, -weight / 2);
  FT_Glyph shape = nullptr;
  // Takes a copy out of the face's slot, which the next load overwrites. From here on it has to be
  // freed.
  if (FT_Get_Glyph(face->glyph, &shape)) return {};
  if (outline > 0) {
    FT_Stroker_Set(fonts.Stroker(), static_cast<FT_Fixed>(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps just the outer border, which is filled when drawn and so covers the letter as well as
    // its outline. The old shape is freed and `shape` replaced.
    FT_Glyph_StrokeBorder(&shape, fonts.Stroker(), /*inside=*/false, /*destroy=*/true);
  }
  const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) != 0;
  // Taken only now because the conversion replaces `shape` when it succeeds and leaves it when it
  // fails. Either way the owner frees the one that remains.
  const Owned<FT_GlyphRec, FT_Done_Glyph> owner(shape);
  if (failed) return {};

  // The cast holds only after a successful conversion, which makes `shape` a bitmap glyph.
  const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
  const FT_Bitmap& pixels = drawn->bitmap;
  GlyphBitmap bitmap{drawn->left, drawn->top, static_cast<int>(pixels.width), static_cast<int>(pixels.rows)};
  for (int y = 0; y < bitmap.height; ++y) {
    // `pitch` is the distance between rows in bytes and may exceed the width, so rows are copied
    // one by one to leave out the padding.
    const uint8_t* row = pixels.buffer + y * pixels.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace platform
