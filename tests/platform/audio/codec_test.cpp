/*
 * Checks the WAV and MP3 codecs and the resampler: exact bytes where the layout is fixed, loudness
 * at one frequency where coding loses detail, and random damage where nothing but a sane result
 * can be asked.
 */
#include "platform/audio/codec.h"

#include <gmock/gmock.h>

#include "platform/audio/resampler.h"
#include "platform/audio/tone.h"
#include "platform/math/random.h"

namespace platform {
namespace {

using namespace std::string_literals;

TEST(Codec, WritesThePlainWavLayout) {
  // The sample 7 is clamped to full level, like 1. The suffix s on the expected text keeps its
  // zero bytes.
  const std::string bytes = EncodeWav(*MakeClip("", 10000, {1, -1, 0.5f, 7}));
  EXPECT_EQ(bytes,
            "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x10\x27\0\0\x20\x4E\0\0\2\0\x10\0data\x08\0\0\0"
            "\xFF\x7F\x01\x80\xFF\x3F\xFF\x7F"s);
}

TEST(Codec, ReadsStereoWavPastOtherChunksAndUpToACut) {
  // The one-byte LIST chunk is padded to an even length. Left 0 and right 0.5 average to 0.25, and
  // the two bytes at the end make no whole frame and are dropped.
  const Clip clip = DecodeWav(
      "RIFF\0\0\0\0WAVELIST\1\0\0\0x\0fmt "
      "\x10\0\0\0\1\0\2\0\x40\x1F\0\0\0\0\0\0\6\0\x18\0data\xFF\xFF\xFF\xFF"
      "\0\0\x40\0\0\0"
      "\0\0\x80\0\0\x80"
      "\0\0"s);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Rate(), 8000);
  EXPECT_THAT(std::vector(clip->Samples().begin(), clip->Samples().end()), testing::ElementsAre(0.25f, -1));
}

TEST(Codec, Mp3KeepsTheSound) {
  const Clip clip = DecodeMp3(EncodeMp3(*ToneClip(440, 1, 22050)));
  ASSERT_TRUE(clip);
  // MP3 pads the sound at its ends, so the length may grow and the level is taken from the middle.
  EXPECT_NEAR(clip->Length(), 1.05, 0.06);
  EXPECT_NEAR(LevelAt(clip->Samples().subspan(5000, 10000), 440, clip->Rate()), 0.5, 0.05);
}

TEST(Codec, DamagedFilesGiveNothingOrSoundWithinRange) {
  EXPECT_FALSE(DecodeMp3(std::string(2000, 'x')));
  EXPECT_FALSE(DecodeMp3(""));
  EXPECT_FALSE(DecodeWav("RIFF\0\0\0\0WAVEdata\2\0\0\0\0\0"s));
  Random random;
  const Clip tone = ToneClip(440, 0.1f, 16000);
  for (const std::string& sound : {EncodeWav(*tone), EncodeMp3(*tone)}) {
    for (int round = 0; round < 300; ++round) {
      std::string bytes = sound.substr(0, random.Range(60, static_cast<int>(sound.size())));
      for (int i = 0; i < 3; ++i)
        bytes[random.Range(0, 60)] = static_cast<char>(random.Chance(0.3f) ? 0 : random.Bits());
      // Each damaged file goes to both decoders, whatever format it came from.
      for (const Clip& clip : {DecodeWav(bytes), DecodeMp3(bytes)})
        ASSERT_LE(clip ? PeakOf(clip->Samples()) : 0, 1);
    }
  }
}

TEST(Resampler, KeepsWhatFitsAndNeitherFoldsNorMirrors) {
  const std::vector<float> up = Resample(ToneClip(4000, 1, 10000)->Samples(), 10000, 16000);
  EXPECT_EQ(up.size(), 16000u);
  EXPECT_NEAR(LevelAt(up, 4000, 16000), 0.5, 0.01);
  // At a rate of 10000, 4000 Hz has its mirror image at 6000. The next line tests the reverse,
  // where 6000 would fold down to 4000.
  EXPECT_LT(LevelAt(up, 6000, 16000), 0.001);
  EXPECT_LT(LevelAt(Resample(ToneClip(6000, 1)->Samples(), kOutputRate, 10000), 4000, 10000), 0.001);
}

}  // namespace
}  // namespace platform
