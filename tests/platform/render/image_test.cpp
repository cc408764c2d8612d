/*
 * Checks that images survive encoding and decoding, that bad input is refused with an empty
 * result, and that textures put off their work. A texture knows its size or its asset name at
 * once, while asking for its pixels is what brings on the drawing or reading, so the order of the
 * checks matters.
 */
#include <gtest/gtest.h>

#include "platform/render/texture.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

// 16 x 8 pixels of #2060c0.
constexpr std::string_view kJpeg =
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43\x00"
    "\x03\x02\x02\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04\x04\x05\x0a\x07\x07\x06"
    "\x08\x0c\x0a\x0c\x0c\x0b\x0a\x0b\x0b\x0d\x0e\x12\x10\x0d\x0e\x11\x0e\x0b\x0b\x10\x16\x10\x11\x13\x14"
    "\x15\x15\x15\x0c\x0f\x17\x18\x16\x14\x18\x12\x14\x15\x14\xff\xdb\x00\x43\x01\x03\x04\x04\x05\x04\x05"
    "\x09\x05\x05\x09\x14\x0d\x0b\x0d\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\xff\xc0\x00\x11\x08\x00\x08\x00\x10\x03\x01\x11\x00\x02\x11\x01\x03"
    "\x11\x01\xff\xc4\x00\x15\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x07"
    "\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xc4\x00"
    "\x16\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x07\x08\xff\xc4\x00\x14"
    "\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xff\xda\x00\x0c\x03\x01\x00"
    "\x02\x11\x03\x11\x00\x3f\x00\x8a\x34\xea\x28\x03\xff\xd9"sv;

TEST(Image, DecodesPngAndJpeg) {
  Image image(3, 2, {10, 20, 30, 255});
  // Only the lower left pixel of the patch lands inside, at (2, 0); the rest is cut off. Its alpha
  // of 77 replaces the old value instead of blending with it, and (2, 1) keeps 255.
  image.Paste(Image(2, 2, {200, 100, 0, 77}), 2, -1);
  EXPECT_EQ(image.At(2, 0).a, 77);
  EXPECT_EQ(image.At(2, 1).a, 255);
  EXPECT_EQ(Image::Decode(image.EncodePng()), image);

  // The data holds zero bytes, so it needs the sv suffix: a plain C string would end at the first
  // of them.
  const std::optional<Image> photo = Image::Decode(kJpeg);
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->Width(), 16);
  // The last pixel, so the whole picture was decoded. JPEG is lossy, hence the tolerance.
  EXPECT_NEAR(photo->At(15, 7).b, 0xC0, 3);
}

TEST(Image, RefusesWhatIsDamagedOrEnormous) {
  const std::string png = Image(8, 8).EncodePng();
  // The PNG cuts fall at different stages: 10 bytes end just after the 8 byte signature, while 45
  // go past the 33 bytes of signature and header, so the size is known but the pixel data is
  // incomplete. The last entry is a whole PNG that is refused for its width alone.
  const std::string refused[] = {"",
                                 "<html>Not found</html>",
                                 png.substr(0, 10),
                                 png.substr(0, 45),
                                 std::string(kJpeg.substr(0, 100)),
                                 Image(9000, 1).EncodePng()};
  for (const std::string& bytes : refused) EXPECT_FALSE(Image::Decode(bytes)) << bytes.size() << " bytes";
}

TEST(Texture, KnowsTheSizeOfAnSvgBeforeDrawingIt) {
  const TextureRef texture =
      Texture::FromSvg(R"(<svg viewBox="0 0 20 10"><rect width="20" height="5" fill="#f00"/></svg>)", 64);
  // Asked before the pixels. The view box is 20 x 10, so a width of 64 means a scale of 3.2 and a
  // height of 32.
  EXPECT_EQ(texture->Size(), Vec2(64, 32));
  ASSERT_EQ(Vec2(texture->Pixels().Width(), texture->Pixels().Height()), Vec2(64, 32));
  // The rectangle fills the upper 16 rows. Row 4 is inside it, and row 28 is below it and stays
  // transparent.
  EXPECT_EQ(texture->Pixels().At(60, 4), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(texture->Pixels().At(60, 28).a, 0);
}

TEST(Texture, AnAssetIsSharedAndNotReadUntilNeeded) {
  const testing_support::LogRecorder log;
  const TextureRef missing = Texture::FromAsset("no/such.svg");
  EXPECT_EQ(Texture::FromAsset("no/such.svg"), missing);
  // Must come before the call to Pixels, which tries the read, logs the failure and falls back to
  // a 1 x 1 image.
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_EQ(missing->Pixels(), Image(1, 1));
  EXPECT_TRUE(log.Logged("no/such.svg"));
}

}  // namespace
}  // namespace platform
