#include "platform/audio/microphone.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound_devices.h"
#include "platform/device/log.h"

namespace platform {
namespace {

constexpr float kRoomHiss = 0.002f;

}  // namespace

MicrophoneRing::MicrophoneRing(int rate, int seconds)
    : rate_(rate), samples_(std::max(1, rate * seconds)), resampler_(kOutputRate, rate) {}

void MicrophoneRing::Read(int offset, std::span<float> samples) const {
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
    samples_[position_] = std::clamp(sample, -1.0f, 1.0f);
    if (++position_ == Size()) position_ = 0;
  }
}

Microphone::Microphone() = default;

Microphone::~Microphone() = default;

std::shared_ptr<const MicrophoneRing> Microphone::Listen(int rate, int seconds) {
  if (devices_.empty()) return nullptr;
  for (const auto& held : rings_) {
    const auto ring = held.lock();
    if (ring && ring->Rate() == rate && ring->Size() == rate * seconds) return ring;
  }
  if (uses_device_ && !device_) device_ = SoundInput::Open();
  if (uses_device_ && !device_) {
    LogWarning("The microphone cannot be opened, so the app is deaf");
    devices_.clear();
    return nullptr;
  }
  // What was queued while nobody listened, as in the background, must not be heard now.
  if (device_ && std::ranges::all_of(rings_, [](const auto& held) { return held.expired(); }))
    device_->Take(heard_);
  auto ring = std::make_shared<MicrophoneRing>(rate, seconds);
  rings_.push_back(ring);
  return ring;
}

void Microphone::OpenDevice() {
  uses_device_ = true;
  devices_ = SoundInput::DeviceNames();
  if (devices_.empty()) LogWarning("No microphone, so the app is deaf");
}

void Microphone::Feed(const Clip& clip) {
  fed_ = clip ? Resample(clip->Samples(), clip->Rate(), kOutputRate) : std::vector<float>();
  fed_position_ = 0;
}

void Microphone::BeginFrame() {
  std::erase_if(rings_, [](const auto& ring) { return ring.expired(); });
  if (rings_.empty()) device_.reset();
  if (device_) {
    device_->Take(heard_);
  } else {
    HearTheRoom(!rings_.empty());
  }
  for (const auto& ring : rings_) ring.lock()->Write(heard_);
}

void Microphone::HearTheRoom(bool listened_to) {
  const auto count = static_cast<size_t>(std::lround(Time::RealDelta() * kOutputRate));
  heard_.resize(listened_to ? count : 0);
  for (size_t i = 0; i < heard_.size(); ++i) {
    const size_t at = fed_position_ + i;
    heard_[i] = hiss_.Range(-kRoomHiss, kRoomHiss) + (at < fed_.size() ? fed_[at] : 0);
  }
  fed_position_ += count;
}

}  // namespace platform
