#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mix_bus.h"

// The only part of the audio layer that knows the machine. Private to the mixer and the microphone.
namespace platform {

// An open device, closed with this object.
class SoundDevice {
 public:
  SoundDevice(const SoundDevice&) = delete;
  void SetPaused(bool paused);
  // It was unplugged, or has failed, and will not work again.
  bool IsLost() const;

 protected:
  SoundDevice();
  ~SoundDevice();
  // One channel of floats at kOutputRate. Without `fill` it is a capture device.
  bool Start(void (*fill)(void* self, uint8_t* bytes, int size), void* self);
  void Close();

  uint32_t id_ = 0;

 private:
  bool system_ready_;
};

class SoundOutput : public SoundDevice {
 public:
  // Null, with a log line, when there is no device.
  static std::unique_ptr<SoundOutput> Open();
  ~SoundOutput() { Close(); }

  void Follow(const MixPlan& plan);

 private:
  MixBus bus_;
};

class SoundInput : public SoundDevice {
 public:
  static std::vector<std::string> DeviceNames();
  // Null when the default device cannot be opened.
  static std::unique_ptr<SoundInput> Open();

  // All that was heard since the last call, at kOutputRate.
  void Take(std::vector<float>& samples);
};

}  // namespace platform
