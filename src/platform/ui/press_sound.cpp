/*
 * Synthesises the default press sound sample by sample and hands the clip to the Mixer on each
 * press.
 */
#include "platform/ui/press_sound.h"

#include "platform/audio/mixer.h"
#include "platform/math/math.h"

namespace platform {
namespace {

// A bubble: a sine that rises quickly as it dies away.
std::vector<float> SynthesisePop() {
  constexpr float kSeconds = 0.11f;
  constexpr float kAttack = 0.004f;
  constexpr float kDecayRate = 32;
  constexpr float kLowHertz = 380;
  constexpr float kHighHertz = 980;
  constexpr float kLevel = 0.45f;
  std::vector<float> samples(static_cast<size_t>(kSeconds * kOutputRate));
  float phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) / kOutputRate;
    // The phase is summed up from sample to sample because the pitch changes: a sine of pitch
    // times time would sweep wrongly.
    phase += 2 * kPi * Lerp(kLowHertz, kHighHertz, time / kSeconds * 1.6f) / kOutputRate;
    // Rises within 4 ms and falls to zero from 0.077 s to 0.11 s, so neither end clicks.
    const float edges = SmoothStep(0, kAttack, time) * SmoothStep(kSeconds, kSeconds * 0.7f, time);
    samples[i] = kLevel * edges * std::exp(-kDecayRate * time) * std::sin(phase);
  }
  return samples;
}

}  // namespace

PressSound::PressSound() : clip(MakeLazyClip("Pop", kOutputRate, SynthesisePop)) {}

void PressSound::Play() const { Service<Mixer>().PlayOneShot(clip); }

}  // namespace platform
