/*
 * Checks sentence chunking against a table of texts and WAV saving against exact bytes; the clip
 * trimmed in the second test is the one saved, read back and trimmed again.
 */
#include <gmock/gmock.h>

#include "companion/voice/save_wav.h"
#include "companion/voice/speech_chunks.h"
#include "platform/device/files.h"
#include "support/test_engine.h"

namespace companion {
namespace {

// At a minimum of 5 the leftover "abc" joins "abcde", while "abcd" becomes a chunk of its own.
TEST(SpeechChunks, AreLongEnoughAndKeepNumbersWhole) {
  const struct {
    const char* text;
    int minimum;
    std::vector<std::string> chunks;
  } cases[] = {
      {"Hello, how are you? I'm fine.", 25, {"Hello how are you I'm fine"}},
      {"I am a big dinosaur. I like to eat leaves! Do you like leaves too? Yes.",
       25,
       {"I am a big dinosaur I like to eat leaves", " Do you like leaves too Yes"}},
      {"abcde.a.b.c", 5, {"abcdeabc"}},
      {"abcde.a.b.c.d", 5, {"abcde", "abcd"}},
      {"It is 3.5 or 1,000, 2.", 25, {"It is 3.5 or 1,000 2"}},
      {"你好朋友，我是恐龙。再见了朋友！", 5, {"你好朋友我是恐龙", "再见了朋友"}},
      {"?!", 25, {""}},
  };
  for (const auto& [text, minimum, chunks] : cases) EXPECT_EQ(SplitIntoChunks(text, minimum), chunks) << text;
}

TEST(SaveWav, NamesItsFileAndTrimsSilence) {
  const testing_support::TestEngine engine;
  const platform::Clip clip =
      SaveWav::TrimSilence(*platform::MakeClip("", 10000, {0, 0.05f, 0.5f, 0, -0.3f, 0.1f}), 0.1f);
  ASSERT_TRUE(SaveWav::Save("/Audio/take.1", *clip));
  // Trimming leaves 0.5, 0 and -0.3: the last sample, equal to the 0.1 threshold, goes, and the
  // inner zero stays. As a 16-bit little-endian sample, 0.5 * 32767 is cut to 0x3FFF.
  EXPECT_EQ(platform::ReadFile(platform::DataPath("Audio/take.1.wav"))->substr(SaveWav::HEADER_SIZE),
            std::string("\xFF\x3F\0\0\x9A\xD9", 6));
  EXPECT_THAT(SaveWav::PathFor("/LOUD.WAV"), testing::EndsWith("/LOUD.WAV"));
  EXPECT_EQ(SaveWav::TrimSilence(*clip, 1)->Length(), 0);
}

}  // namespace
}  // namespace companion
