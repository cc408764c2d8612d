/*
 * Opens the microphone's ring buffer once recording is permitted, and reads levels and stretches
 * of samples from it. Until Start succeeds, positions are 0 and reads do nothing.
 */
#include "companion/voice/microphone_reader.h"

#include <array>

#include "platform/audio/microphone.h"
#include "platform/device/device.h"

namespace companion {
namespace {

constexpr int kRingSeconds = 20;
constexpr int kLevelWindow = 256;
constexpr int kTooFewForALevel = 100;

}  // namespace

bool MayRecordAudio() { return platform::Service<platform::Device>().HasPermission(kRecordAudioPermission); }

void MicrophoneReader::Start(int rate) {
  if (!ring_ && MayRecordAudio())
    ring_ = platform::Service<platform::Microphone>().Listen(rate, kRingSeconds);
}

int MicrophoneReader::Position() const { return ring_ ? ring_->Position() : 0; }

int MicrophoneReader::LeadInPosition() const {
  if (!ring_) return 0;
  // Adding the size keeps the result from going negative: at position 1000, a lead-in of 8000 in a
  // ring of 320000 gives 313000.
  return (Position() - static_cast<int>(ring_->Rate() * kLeadInSeconds) + ring_->Size()) % ring_->Size();
}

void MicrophoneReader::Read(int offset, std::span<float> samples) const {
  if (ring_) ring_->Read(offset, samples);
}

std::optional<float> MicrophoneReader::Level() const {
  // Near the start of the ring the window is shorter, so that it does not reach back across the
  // wrap.
  const int count = std::min(Position(), kLevelWindow);
  if (count <= kTooFewForALevel) return std::nullopt;
  std::array<float, kLevelWindow> buffer;
  const std::span<float> window = std::span(buffer).first(count);
  Read(Position() - count, window);
  return platform::PeakOf(window);
}

std::vector<float> MicrophoneReader::Stretch(int start, int end) const {
  if (!ring_) return {};
  // From 319000 to 1000 in a ring of 320000 gives 2000 samples, while equal positions give none.
  std::vector<float> samples((end - start + ring_->Size()) % ring_->Size());
  Read(start, samples);
  return samples;
}

}  // namespace companion
