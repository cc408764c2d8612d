#include "platform/ui/text/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include <raqm.h>

#include "platform/device/log.h"

namespace platform {
namespace {

// In order of preference; fontconfig goes on to any other font that has the character.
constexpr const char* kFamilies[] = {"Quicksand", "Noto Sans", "Noto Sans Arabic", "Noto Sans CJK SC"};
constexpr int kShapingSize = 256;  // Large enough that rounding to 1/64 pixel does not show.
constexpr float kSubpixels = 64;
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
// The main typeface is slim even in bold. This much more, in ems, makes it as sturdy as its fallbacks.
constexpr float kExtraWeight = 0.026f;

template <typename T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* value) { Free(value); })>;

class FontLibrary {
 public:
  static FontLibrary& Get() {
    static FontLibrary library;
    return library;
  }

  // Null when no font has the character.
  FT_Face FaceFor(char32_t character) {
    const auto [entry, is_new] = face_of_.try_emplace(character);
    if (is_new) entry->second = Search(character);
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
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
    if (candidates_) FcFontSetDestroy(candidates_);
    if (config_) FcConfigDestroy(config_);
  }

  FT_Face Search(char32_t character) {
    for (int i = 0; candidates_ && i < candidates_->nfont; ++i) {
      FcCharSet* characters = nullptr;
      FcPatternGetCharSet(candidates_->fonts[i], FC_CHARSET, 0, &characters);
      if (!characters || !FcCharSetHasChar(characters, character)) continue;
      if (FT_Face face = Open(candidates_->fonts[i])) return face;
    }
    return nullptr;
  }

  FT_Face Open(const FcPattern* font) {
    const auto [entry, is_new] = opened_.try_emplace(font);
    if (!is_new) return entry->second;
    FcChar8* path = nullptr;
    int index = 0;
    FcPatternGetString(font, FC_FILE, 0, &path);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (!path || FT_New_Face(library_, reinterpret_cast<const char*>(path), index, &face) != 0)
      return nullptr;
    if (!FT_IS_SCALABLE(face) || FT_HAS_COLOR(face)) return nullptr;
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

float ExtraWeightOf(FT_Face face) { return face == FontLibrary::Get().FaceFor(U' ') ? kExtraWeight : 0; }

// Accents and joiners must be shaped together with the letter before them.
bool ClingsToPrevious(char32_t c) { return (c >= 0x300 && c <= 0x36F) || c == 0x200C || c == 0x200D; }

void AssignFaces(raqm_t* shaper, std::u32string_view line, FT_Face fallback) {
  FT_Face previous = nullptr;
  for (size_t i = 0; i < line.size(); ++i) {
    FT_Face face = previous && ClingsToPrevious(line[i]) ? previous : FontLibrary::Get().FaceFor(line[i]);
    if (!face) face = fallback;
    if (face->size->metrics.y_ppem != kShapingSize) FT_Set_Pixel_Sizes(face, 0, kShapingSize);
    raqm_set_freetype_face_range(shaper, face, i, 1);
    previous = face;
  }
}

}  // namespace

std::vector<ShapedGlyph> ShapeLine(std::u32string_view line, bool right_to_left,
                                   const std::string& language) {
  FontLibrary& fonts = FontLibrary::Get();
  FT_Face main_face = fonts.FaceFor(U' ');
  if (line.empty() || !main_face) return {};

  const Owned<raqm_t, raqm_destroy> shaper(raqm_create());
  const std::vector<uint32_t> characters(line.begin(), line.end());
  raqm_set_text(shaper.get(), characters.data(), characters.size());
  raqm_set_par_direction(shaper.get(), right_to_left ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
  if (!language.empty()) raqm_set_language(shaper.get(), language.c_str(), 0, line.size());
  AssignFaces(shaper.get(), line, main_face);
  if (!raqm_layout(shaper.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  constexpr float kToEms = 1 / (kSubpixels * kShapingSize);
  std::vector<ShapedGlyph> shaped;
  for (size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& glyph = glyphs[i];
    if (glyph.index == 0) continue;
    shaped.push_back(
        {.glyph = {fonts.FontOf(glyph.ftface), static_cast<uint16_t>(glyph.index)},
         .offset = Vec2(glyph.x_offset, glyph.y_offset) * kToEms,
         .advance = glyph.x_advance * kToEms + (glyph.x_advance ? ExtraWeightOf(glyph.ftface) : 0),
         .character = glyph.cluster});
  }
  return shaped;
}

GlyphBitmap RasteriseGlyph(Glyph glyph, int size, float outline) {
  FontLibrary& fonts = FontLibrary::Get();
  FT_Face face = fonts.Face(glyph.font);
  if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Glyph(face, glyph.index, kLoadFlags)) return {};
  const auto weight = static_cast<FT_Pos>(ExtraWeightOf(face) * size * kSubpixels);
  FT_Outline_Embolden(&face->glyph->outline, weight);
  FT_Outline_Translate(&face->glyph->outline, 0, -weight / 2);
  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->glyph, &shape)) return {};
  if (outline > 0) {
    FT_Stroker_Set(fonts.Stroker(), static_cast<FT_Fixed>(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, fonts.Stroker(), /*inside=*/false, /*destroy=*/true);
  }
  const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) != 0;
  const Owned<FT_GlyphRec, FT_Done_Glyph> owner(shape);
  if (failed) return {};

  const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
  const FT_Bitmap& pixels = drawn->bitmap;
  GlyphBitmap bitmap{drawn->left, drawn->top, static_cast<int>(pixels.width), static_cast<int>(pixels.rows)};
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* row = pixels.buffer + y * pixels.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace platform
