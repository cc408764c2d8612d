#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/resampler.h"
#include "platform/scene/engine.h"

namespace platform {

class SoundInput;

// The last few seconds that the microphone heard. It is written at the start of each frame.
class MicrophoneRing {
 public:
  MicrophoneRing(int rate, int seconds);

  int Rate() const { return rate_; }
  int Size() const { return static_cast<int>(samples_.size()); }
  // Where the next sample will go.
  int Position() const { return position_; }
  // Fills `samples` from `offset` on, wrapping round either end.
  void Read(int offset, std::span<float> samples) const;

 private:
  friend class Microphone;
  void Write(std::span<const float> heard);

  int rate_;
  std::vector<float> samples_;
  int position_ = 0;
  Resampler resampler_;
  std::vector<float> resampled_;
};

// The service that listens. Until OpenDevice is called it hears a quiet room, and whatever is fed to it.
class Microphone : public System {
 public:
  Microphone();
  ~Microphone() override;

  // Empty when the app is deaf.
  const std::vector<std::string>& Devices() const { return devices_; }

  // Records into a ring for as long as anyone holds it; readers that ask for the same rate and length share
  // one. The device is open only while there is a ring and the app is in front. Null when the app is deaf.
  std::shared_ptr<const MicrophoneRing> Listen(int rate, int seconds);

  // For the app loop: hears the machine's default microphone from now on. Without one it logs a line.
  // Call again when devices have come or gone.
  void OpenDevice();
  // For the test player: the clip sounds in the room from the next frame on, whether or not anyone listens.
  void Feed(const Clip& clip);

  void BeginFrame() override;

 private:
  void OpenIfClosed();
  void HearTheRoom(bool listened_to);

  std::vector<std::string> devices_{"Quiet room"};
  bool uses_device_ = false;
  std::unique_ptr<SoundInput> device_;
  std::vector<std::weak_ptr<MicrophoneRing>> rings_;
  std::vector<float> heard_;
  std::vector<float> fed_;
  size_t fed_position_ = 0;
  // A stream of its own, so that listening does not change the game's random numbers.
  Random hiss_;
};

}  // namespace platform
