/*
 * Turns each audio frame into one target per bar and eases the bars towards it frame by frame, or
 * down to minScale once audio stops coming.
 */
#include "companion/voice/audio_visualizer.h"

#include "platform/scene/time.h"

namespace companion {
namespace {

using namespace platform;

constexpr float kLevelGain = 10;
constexpr float kHeightAtScaleOne = 100;

float Ripple(size_t bar) { return 0.1f * std::sin(3 * Time::Now() + 1.5f * bar); }

}  // namespace

void AudioVisualizer::OnAudioFrame(std::span<const float> waveform) {
  if (dots.empty() || waveform.size() < dots.size()) return;
  audioActive = true;
  lastAudioTime = Time::Now();
  targetScales.resize(dots.size());
  // With 256 samples and 5 bars the step is 51, so the bars take samples 0, 51, 102, 153 and 204.
  const size_t step = waveform.size() / dots.size();
  for (size_t i = 0; i < dots.size(); ++i) {
    targetScales[i] = Lerp(minScale, maxScale, std::abs(waveform[i * step]) * kLevelGain);
  }
}

void AudioVisualizer::OnFrame() {
  if (Time::Now() - lastAudioTime > silenceThreshold) audioActive = false;
  for (size_t i = 0; i < dots.size(); ++i) {
    const float target = audioActive ? targetScales[i] + Ripple(i) : minScale;
    dots[i]->SetHeight(Lerp(dots[i]->Size().y, kHeightAtScaleOne * target, Time::Delta() * smoothSpeed));
  }
}

}  // namespace companion
