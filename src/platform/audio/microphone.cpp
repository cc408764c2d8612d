/*
 * Carries sound from the open device, or from a simulated room, into the rings that readers hold.
 * Each frame brings one stretch at kOutputRate, which every ring converts to its own rate. The
 * rings are held weakly, so letting go of the last one closes the device at the next frame. An
 * empty devices_ stands for a deaf app and stops attempts to open anything.
 */
#include "platform/audio/microphone.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound_devices.h"
#include "platform/device/device.h"
#include "platform/device/log.h"

namespace platform {
namespace {

constexpr float kRoomHiss = 0.002f;

}  // namespace

MicrophoneRing::MicrophoneRing(int rate, int seconds)
    : rate_(rate), samples_(std::max(1, rate * seconds)), resampler_(kOutputRate, rate) {}

void MicrophoneRing::Read(int offset, std::span<float> samples) const {
  // The second step lifts negative remainders: offset -30 in a ring of 100 gives 70.
  int at = (offset % Size() + Size()) % Size();
  for (float& sample : samples) {
    sample = samples_[at];
    if (++at == Size()) at = 0;
  }
}

void MicrophoneRing::Write(std::span<const float> heard) {
  resampled_.clear();
  resampler_.Push(heard, resampled_);
  for (float sample : resampled_) {
    // Hiss on top of a full-scale clip can come to 1.002.
    samples_[position_] = std::clamp(sample, -1.0f, 1.0f);
    if (++position_ == Size()) position_ = 0;
  }
}

Microphone::Microphone() {
  // No frames run in the background: an open device would go on listening, and queue it all up.
  Service<Device>().background_changed.Subscribe(*this, [this](bool away) {
    if (away) device_.reset();
  });
}

// Defined here, where SoundInput is a complete type, as its unique_ptr requires.
Microphone::~Microphone() = default;

std::shared_ptr<const MicrophoneRing> Microphone::Listen(int rate, int seconds) {
  if (devices_.empty()) return nullptr;
  for (const auto& held : rings_) {
    const auto ring = held.lock();
    if (ring && ring->Rate() == rate && ring->Size() == rate * seconds) return ring;
  }
  OpenIfClosed();
  // Opening may just have failed and emptied the list, so the caller learns of it at once.
  if (devices_.empty()) return nullptr;
  auto ring = std::make_shared<MicrophoneRing>(rate, seconds);
  rings_.push_back(ring);
  return ring;
}

void Microphone::OpenDevice() {
  uses_device_ = true;
  // A lost device is only dropped here; OpenIfClosed opens a new one when a ring needs it.
  if (device_ && device_->IsLost()) device_.reset();
  devices_ = SoundInput::DeviceNames();
  if (devices_.empty()) LogWarning("No microphone, so the app is deaf");
}

void Microphone::OpenIfClosed() {
  if (!uses_device_ || device_ || devices_.empty()) return;
  device_ = SoundInput::Open();
  if (device_) return;
  LogWarning("The microphone cannot be opened, so the app is deaf");
  // Without names no further attempt is made each frame, until OpenDevice lists the devices again.
  devices_.clear();
}

void Microphone::Feed(const Clip& clip) {
  fed_ = clip ? Resample(clip->Samples(), clip->Rate(), kOutputRate) : std::vector<float>();
  fed_position_ = 0;
}

void Microphone::BeginFrame() {
  // Must come first: the writing loop at the end uses each locked ring without a check.
  std::erase_if(rings_, [](const auto& ring) { return ring.expired(); });
  if (rings_.empty()) {
    device_.reset();
  } else if (!Service<Device>().IsInBackground()) {
    OpenIfClosed();
  }
  if (device_) {
    device_->Take(heard_);
  } else {
    HearTheRoom(!rings_.empty());
  }
  for (const auto& ring : rings_) ring.lock()->Write(heard_);
}

void Microphone::HearTheRoom(bool listened_to) {
  // A frame of 1/60 s gives 735 samples.
  const auto count = static_cast<size_t>(std::lround(Time::RealDelta() * kOutputRate));
  heard_.resize(listened_to ? count : 0);
  for (size_t i = 0; i < heard_.size(); ++i) {
    const size_t at = fed_position_ + i;
    heard_[i] = hiss_.Range(-kRoomHiss, kRoomHiss) + (at < fed_.size() ? fed_[at] : 0);
  }
  // Moves on by the full count even when nothing was generated, so a fed clip keeps its time
  // without listeners.
  fed_position_ += count;
}

}  // namespace platform
