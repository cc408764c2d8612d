/*
 * Paints the skin and eye textures, and tells the mesh where on the skin's chart each point lies.
 * The chart is the same for all skins and creatures: ChartPoint gives a vertex its place, and
 * ChartColor decides what colour that place has, so a new skin needs another texture but no other
 * mesh. Markings are stored as distances from their edges, which keeps an edge sharp even where it
 * crosses a large triangle. ChartPoint and ChartColor share the constants below and must change
 * together.
 */
#include "art/creature/palette.h"

#include <algorithm>

#include <glm/gtx/color_space.hpp>

#include "art/creature/body/field.h"
#include "platform/scene/memo.h"

namespace art {
namespace {

using platform::Image;
using platform::Rgb;
using platform::TextureRef;

// The chart, from the bottom: a row of swatches, a row for the fade, and the markings.
constexpr int kChartSize = 256;
constexpr float kSwatchRow = 0.04f, kFadeRow = 0.12f, kMarkingsBottom = 0.16f;
// Works as a count because kFade comes last in Paint: ten flat colours stand before it.
constexpr int kSwatches = static_cast<int>(Paint::kFade);
// Within the markings, u runs from blush through bare skin to belly and v from trim through bare to pattern.
constexpr float kBare = 0.3f, kEdge = 0.65f, kTrimEdge = 0.15f;
constexpr float kChartPerUnit = 2.4f;
// Half the width over which one colour passes into the next.
constexpr float kSoftness = 0.007f;

constexpr int kEyeSize = 256;

Vec3 Channels(const Color& color) { return {color.r, color.g, color.b}; }
Vec3 Hex(std::uint32_t rgb) { return Channels(Rgb(rgb)); }
Color ToColor(Vec3 rgb) { return {rgb.x, rgb.y, rgb.z, 1}; }

// The remainder of a negative number is negative in C++, hence the second step: -1 of 16 becomes
// 15.
int Wrap(int number, int count) { return (number % count + count) % count; }

Color Turned(const Color& color, float degrees, float brightness) {
  Vec3 hsv = glm::hsvColor(Channels(color));
  // A grey has no hue to turn, so it stays as it is, brightness included.
  if (!(hsv.y > 0)) return color;
  // fmod keeps the sign, so 360 is added first: a hue of 5 turned by -14 becomes 351.
  hsv.x = std::fmod(hsv.x + degrees + 360, 360.0f);
  hsv.z = std::min(hsv.z * brightness, 1.0f);
  return ToColor(glm::rgbColor(hsv));
}

Skin ToySkin(const Skin& own, int number) {
  struct Toy {
    std::uint32_t body, belly, marking, accent;
  };
  std::vector<Toy> toys = {
      {0x74CF4C, 0xFFF0B8, 0x45AC4A, 0xFF9838}, {0x54B8F5, 0xEAF8FF, 0x3A8BE0, 0xFFD23F},
      {0xF7705A, 0xFFE9C4, 0xD94850, 0xFFC93C}, {0xFFC83A, 0xFFF6D6, 0xF5962E, 0x3FC1B0},
      {0xA583F0, 0xFBEAFF, 0x7E5CD6, 0x6FE3C1}, {0xFF93C0, 0xFFF1E8, 0xF066A4, 0x8F7BF2}};
  // Drops the toy nearest to the creature's own body colour, which skin 0 already shows. Five are
  // left, so the number must be from 0 to 4.
  toys.erase(std::ranges::min_element(
      toys, {}, [&](const Toy& toy) { return glm::distance(Hex(toy.body), Channels(own.body)); }));
  const Toy& toy = toys[number];
  return {Rgb(toy.body), Rgb(toy.belly), Rgb(toy.marking), Rgb(toy.accent), own.horn, own.trim};
}

Vec3 Swatch(const Skin& skin, Paint paint) {
  switch (paint) {
    case Paint::kBelly:
      return Channels(skin.belly);
    case Paint::kMarking:
      return Channels(skin.marking);
    case Paint::kAccent:
      return Channels(skin.accent);
    case Paint::kHorn:
      return Channels(skin.horn);
    case Paint::kTrim:
      return Channels(skin.trim);
    case Paint::kTooth:
      return Hex(0xFFFFFA);
    case Paint::kMouth:
      return Hex(0xA82C48);
    case Paint::kTongue:
      return Hex(0xFF8596);
    case Paint::kLine:
      return glm::mix(Channels(skin.marking) * 0.34f, Hex(0x5A2430), 0.55f);
    default:
      return Channels(skin.body);
  }
}

float Past(float edge, float value) { return Ramp(edge - kSoftness, edge + kSoftness, value); }

Vec3 ChartColor(const Skin& skin, Vec2 uv) {
  const Vec3 body = Channels(skin.body), belly = Channels(skin.belly), accent = Channels(skin.accent);
  if (uv.y < (kSwatchRow + kFadeRow) / 2) return Swatch(skin, static_cast<Paint>(uv.x * kSwatches));
  // The markings' colours begin 0.01 below their row, so that filtering at its lower edge picks up
  // no fade.
  if (uv.y < kMarkingsBottom - 0.01f) {
    const Vec3 rim = glm::mix(accent, belly, 0.55f);
    return glm::mix(glm::mix(body, accent, Ramp(0.22f, 0.45f, uv.x)), rim, Past(0.84f, uv.x));
  }
  const float v = (uv.y - kMarkingsBottom) / (1 - kMarkingsBottom);
  const float pattern = Past(kEdge, v);
  Vec3 color = glm::mix(body, Channels(skin.marking), pattern);
  // The order matters: blush goes over the pattern, the belly over both, and trim covers
  // everything. The belly is slightly darker where the pattern crosses it, which keeps the pattern
  // visible there.
  color = glm::mix(color, Hex(0xFF9488), Ramp(kBare, 0, uv.x) * 0.85f);
  color = glm::mix(color, belly * glm::mix(Vec3(1), Vec3(0.98f, 0.93f, 0.84f), pattern), Past(kEdge, uv.x));
  return glm::mix(Channels(skin.trim), color, Past(kTrimEdge, v));
}

// `at` is the eyeball seen from the front, from -1 to 1.
Vec3 EyeColor(Vec3 iris, Vec2 at) {
  constexpr float kIris = 0.71f, kPupil = 0.52f;
  const auto inside = [](Vec2 offset, float radius) {
    return Ramp(radius + 0.01f, radius - 0.01f, glm::length(offset));
  };
  const float glow = Ramp(0.35f, -0.55f, at.y);
  // Painted from back to front: the white, the iris, the pupil, then two glints. The iris is
  // lighter towards the bottom and darkens at its rim.
  Vec3 ring = glm::mix(iris * 0.5f, glm::min(iris * 1.25f + 0.1f, 1.0f), glow);
  ring = glm::mix(ring, iris * 0.22f, Ramp(kIris - 0.09f, kIris - 0.01f, glm::length(at)));
  Vec3 color = glm::mix(Vec3(1), Hex(0xE2E8F4), Ramp(0.72f, 1.0f, glm::length(at + Vec2(0, -0.08f))));
  color = glm::mix(color, ring, inside(at, kIris));
  color = glm::mix(color, Hex(0x120C1C), inside(at - Vec2(0, 0.02f), kPupil));
  color = glm::mix(color, Vec3(1), inside(at - Vec2(0.2f, 0.26f), 0.18f));
  return glm::mix(color, Vec3(1), 0.85f * inside(at - Vec2(-0.23f, -0.22f), 0.08f));
}

TextureRef Painted(int size, std::function<Vec3(Vec2)> color_at, bool mipmaps) {
  const auto paint = [=] {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Rows of the image count from the top and the chart from the bottom, so y is flipped. The
        // half samples the middle of a pixel.
        image.At(x, size - 1 - y) = platform::ToPixel(ToColor(color_at((Vec2(x, y) + 0.5f) / float(size))));
      }
    }
    return image;
  };
  return platform::Texture::Painted(size, size, paint, {.mipmaps = mipmaps});
}

}  // namespace

Skin SkinOf(const Look& look, int skin) {
  const int number = Wrap(skin, kSkinCount);
  if (number == 0) return look.skin;
  if (look.quality == Quality::kPet) return ToySkin(look.skin, number - 1);
  // Skins 1 to 4 turn the hue by 14, -14, 28 and -28 degrees; odd ones are brighter and even ones
  // darker. Belly, horn and trim keep their colours.
  const float turn = (number % 2 ? 14.0f : -14.0f) * ((number + 1) / 2),
              brightness = number % 2 ? 1.06f : 0.92f;
  Skin varied = look.skin;
  for (Color* color : {&varied.body, &varied.marking, &varied.accent})
    *color = Turned(*color, turn, brightness);
  return varied;
}

TextureRef SkinTexture(const Look& look, int skin) {
  static platform::Memo<std::tuple<std::string, Quality, int>, TextureRef> textures;
  return textures.Get({look.name, look.quality, Wrap(skin, kSkinCount)}, [&] {
    // No mipmaps, because smaller levels would blend neighbouring swatches and rows.
    return Painted(
        kChartSize, [colors = SkinOf(look, skin)](Vec2 uv) { return ChartColor(colors, uv); }, false);
  });
}

TextureRef EyeTexture(int eye_color) {
  constexpr std::array<std::uint32_t, kEyeColorCount> kIrises = {
      0xB4692A, 0x2F8FE0, 0x3FAE52, 0xE8A020, 0x8B5CD6, 0x1FB5AE, 0x7A4A2B, 0xD9572E,
      0x7FB8E8, 0x94B53A, 0xD9639E, 0x4A5FC9, 0xC9B23A, 0x7C8A99, 0x2A8562, 0xA83A4A};
  static std::array<TextureRef, kEyeColorCount> textures;
  const int number = Wrap(eye_color, kEyeColorCount);
  const auto color_at = [iris = Hex(kIrises[number])](Vec2 uv) { return EyeColor(iris, uv * 2.0f - 1.0f); };
  if (!textures[number]) textures[number] = Painted(kEyeSize, color_at, true);
  return textures[number];
}

Vec2 ChartPoint(const Markings& markings) {
  // An edge, at distance 0, lands on 0.65. A distance of 0.1 inside gives 0.89 and 0.1 outside
  // 0.41, and the lower limit is bare skin.
  const auto across = [](float distance) {
    return glm::clamp(kEdge + distance * kChartPerUnit, kBare, 0.99f);
  };
  const float u = glm::mix(across(markings.belly), 0.0f, markings.blush);
  // The smaller value wins, so trim beats the pattern and also holds it back nearby: at a trim
  // distance of -0.1, v can't pass 0.39, short of the pattern's edge.
  const float v =
      std::min(across(markings.pattern), std::max(kTrimEdge - markings.trim * kChartPerUnit, 0.0f));
  return {u, glm::mix(kMarkingsBottom, 1.0f, v)};
}

Vec2 ChartPoint(Paint paint, float fade) {
  if (paint == Paint::kFade) return {fade, kFadeRow};
  // The middle of the swatch, away from its neighbours: kAccent, number 3, gives 0.35.
  return {(static_cast<float>(paint) + 0.5f) / kSwatches, kSwatchRow};
}

}  // namespace art
