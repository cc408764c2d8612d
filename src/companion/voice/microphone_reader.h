#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {
class MicrophoneRing;
}

namespace companion {

inline constexpr char kRecordAudioPermission[] = "android.permission.RECORD_AUDIO";
bool MayRecordAudio();

// Both listeners keep this much sound from before the moment they noticed speech.
inline constexpr float kLeadInSeconds = 0.5f;
// They stop this long before their limit on the length of an utterance.
inline constexpr float kLimitMarginSeconds = 0.6f;
// They drop this share of the silence that ended an utterance.
inline constexpr float kDroppedShareOfSilence = 1.0f / 3;
// An utterance that crosses the end of the ring is ready this much later.
inline constexpr float kWrapDelaySeconds = 0.3f;

// A hold on the microphone's 20-second ring, with the readings that the chat's recorder and the repeat loop
// share. While it is not recording, positions are 0 and there are no samples.
class MicrophoneReader {
 public:
  // Does nothing if it is recording already, may not record, or the device has no microphone.
  void Start(int rate);
  void End() { ring_.reset(); }
  bool IsRecording() const { return ring_ != nullptr; }

  int Position() const;
  // Where the lead-in of an utterance that is noticed now begins.
  int LeadInPosition() const;
  void Read(int offset, std::span<float> samples) const;
  // The peak of the latest 256 samples. None just after the ring's start, where there are too few.
  std::optional<float> Level() const;
  // From `start` up to `end`, round the end of the ring if need be.
  std::vector<float> Stretch(int start, int end) const;

 private:
  std::shared_ptr<const platform::MicrophoneRing> ring_;
};

}  // namespace companion
