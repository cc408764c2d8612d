/*
 * Speaks one sentence through each voice effect, records the mixer's output, and compares every
 * recording with the earlier ones for likeness and with the first for loudness.
 */
#include "app/services/voice_effects.h"

#include <gtest/gtest.h>

#include "platform/audio/mixer.h"
#include "platform/audio/speaker.h"
#include "standins/speech/synthesis.h"
#include "support/test_engine.h"

namespace app {
namespace {

using namespace platform;

// The cosine of the angle between two recordings: 1 when one is a louder copy of the other.
float Likeness(std::span<const float> a, std::span<const float> b) {
  double product = 0;
  for (size_t i = 0; i < a.size(); ++i) product += a[i] * b[i];
  // The size times both RMS values equals the product of the two vectors' lengths. Taking the
  // absolute value makes an inverted copy count as alike too.
  return std::abs(product) / (a.size() * RmsOf(a) * RmsOf(b));
}

TEST(VoiceEffects, AllDifferAndAreAboutAsLoud) {
  testing_support::TestEngine engine;
  AddVoiceEffectGroups();
  Speaker& speaker = NewObject("Voice").Add<Speaker>();
  speaker.clip = standins::SpeakWithFlite("Hello, I am a very big dinosaur");
  speaker.volume = 0.5f;
  std::vector<Clip> heard;
  for (std::string_view name : kVoiceEffectNames) {
    SCOPED_TRACE(name);
    speaker.group = name;
    speaker.Play();
    Service<Mixer>().StartRecording();
    engine.Wait(4);
    const Clip effect = Service<Mixer>().StopRecording();
    for (const Clip& other : heard) EXPECT_LT(Likeness(effect->Samples(), other->Samples()), 0.9);
    heard.push_back(effect);
    // The ratio is in decibels, and 3 of them are a factor of about 1.41 either way. The first
    // effect is compared with itself and gives 0.
    EXPECT_NEAR(20 * std::log10(RmsOf(effect->Samples()) / RmsOf(heard.front()->Samples())), 0, 3);
  }
}

}  // namespace
}  // namespace app
