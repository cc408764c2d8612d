#include <gtest/gtest.h>

#include "art/sound/sounds.h"
#include "support/test_engine.h"

namespace art {
namespace {

using platform::PeakOf;

// How sharply the wave bends at the middle sample; a click is a sharp bend.
float Bend(float before, float at, float after) { return std::abs(before - 2 * at + after); }

TEST(Sounds, AllAreAudibleAndNoneClipsOrClicks) {
  for (const std::string& name : SoundNames()) {
    SCOPED_TRACE(name);
    const std::span<const float> samples = Sound(name)->Samples();
    ASSERT_GT(samples.size(), 1000u);
    ASSERT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.9f; }));
    EXPECT_GT(PeakOf(samples), 0.04);
    EXPECT_LT(platform::RmsOf(samples), 0.25);
    if (!IsLoop(name)) {
      EXPECT_LT(PeakOf(samples.first(2)), 0.005);
      EXPECT_LT(PeakOf(samples.last(8)), 0.005);
      continue;
    }
    // The join must be as smooth as the sound on either side of it.
    float usual = 0.001f;
    for (const auto side : {samples.first(2000), samples.last(2000)}) {
      for (size_t i = 2; i < side.size(); ++i)
        usual = std::max(usual, Bend(side[i - 2], side[i - 1], side[i]));
    }
    EXPECT_LT(Bend(samples.back(), samples[0], samples[1]), 1.5f * usual);
  }
}

TEST(Sounds, AreSharedAndAnUnknownNameIsReported) {
  const testing_support::LogRecorder log;
  EXPECT_EQ(Voice("Rex", Cry::kPain), Sound("Rex3"));
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_FALSE(Sound("kazoo"));
  EXPECT_TRUE(log.Logged("kazoo"));
}

}  // namespace
}  // namespace art
