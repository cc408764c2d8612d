/*
 * Turns the state of speakers and loose one-shots into a plan of voices each frame, and mixes that
 * plan in step with the frames for recordings and taps. BeginFrame first mixes the plan left by
 * the last EndFrame over the time that has passed, then advances the playbacks. EndFrame rebuilds
 * the plan from them and hands it to the device. Recorder and taps share one Monitor, which lives
 * as long as one of them holds it.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sound_devices.h"
#include "platform/audio/speaker.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

// MeasureSpectrum takes two samples for each band, so this serves the 1024 bands that OutputTap
// allows.
constexpr size_t kRecentSamples = 2048;
constexpr float kLowestDecibels = -80;
constexpr float kHighestDecibels = 20;

}  // namespace

// The output as the frame clock has it.
struct Mixer::Monitor {
  // The rounding error stays in `owed`: at 735.6 samples due it renders 736 and carries -0.4 into
  // the next frame, so the length never drifts from the clock. The returned span points into
  // `recent` and holds only until the next call.
  std::span<const float> Mix(const MixPlan& plan, float seconds) {
    owed += static_cast<double>(seconds) * kOutputRate;
    const auto count = static_cast<size_t>(std::max(0L, std::lround(owed)));
    owed -= count;
    // `recent` never has fewer than kRecentSamples, as it starts with that many zeros, so this
    // subtraction stays in range. The older samples are kept in front of the new ones for
    // Spectrum.
    recent.erase(recent.begin(), recent.end() - kRecentSamples);
    recent.resize(kRecentSamples + count);
    bus.Follow(plan);
    bus.Render(std::span(recent).last(count));
    return std::span(recent).last(count);
  }

  MixBus bus;
  double owed = 0;
  std::vector<float> recent = std::vector<float>(kRecentSamples);
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

Object* Mixer::Listener() {
  if (!listener_) listener_ = FindWithTag("MainCamera");
  return listener_;
}

void Mixer::PlayOneShot(Clip clip, float volume_scale, float pitch) {
  // Written as a negation so that a NaN pitch is refused along with zero and negative ones.
  if (!clip || !(pitch > 0) || clip->Samples().empty()) return;
  one_shots_.push_back({.id = NewVoiceId(), .clip = std::move(clip), .volume = volume_scale, .pitch = pitch});
}

void Mixer::AddGroup(MixerGroup group) {
  // Copied first, because the group is moved from in the next statement.
  const std::string name = group.name;
  groups_[name] = std::make_shared<const MixerGroup>(std::move(group));
}

std::shared_ptr<const MixerGroup> Mixer::FindGroup(std::string_view name) const {
  const auto found = groups_.find(name);
  return found == groups_.end() ? nullptr : found->second;
}

void Mixer::SetParameter(std::string name, float decibels) {
  // NaN would pass through std::clamp, so it is dropped here and the earlier value stays.
  if (!std::isnan(decibels))
    parameters_[std::move(name)] = std::clamp(decibels, kLowestDecibels, kHighestDecibels);
}

float Mixer::Parameter(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Mixer::OpenDevice() {
  if (device_ && !device_->IsLost()) return;
  // The lost device is closed before another is opened.
  device_.reset();
  device_ = SoundOutput::Open();
}

void Mixer::SetDevicePaused(bool paused) {
  if (device_) device_->SetPaused(paused);
}

void Mixer::StartRecording() {
  recorder_ = ShareMonitor();
  recording_.clear();
}

Clip Mixer::StopRecording() {
  // If no tap shares the monitor, this ends the mixing in step with the frames.
  recorder_.reset();
  return MakeClip("recording", kOutputRate, std::exchange(recording_, {}));
}

std::shared_ptr<Mixer::Monitor> Mixer::ShareMonitor() {
  std::shared_ptr<Monitor> monitor = monitor_.lock();
  if (!monitor) monitor_ = monitor = std::make_shared<Monitor>();
  return monitor;
}

void Mixer::BeginFrame() {
  // The mix must come before the playbacks advance and EndFrame replaces the plan, since it covers
  // the stretch that the old plan describes.
  const float seconds = Time::RealDelta();
  if (const auto monitor = monitor_.lock()) {
    const std::span<const float> mixed = monitor->Mix(plan_, seconds);
    if (recorder_) recording_.insert(recording_.end(), mixed.begin(), mixed.end());
  }
  speakers_.ForEach([seconds](Speaker& speaker) { speaker.Advance(seconds); });
  for (Playback& shot : one_shots_) shot.Advance(seconds, /*loop=*/false);
}

void Mixer::EndFrame() {
  plan_.voices.clear();
  plan_.master_gain = volume;
  speakers_.ForEach([this](Speaker& speaker) { speaker.Report(plan_); });
  for (const Playback& shot : one_shots_) {
    plan_.voices.push_back(
        {shot.id, shot.clip, shot.position, shot.volume, shot.pitch, false, nullptr, 1, shot.ended});
  }
  // Erased only after the plan is filled, so that a shot that has ended is reported once with its
  // flag set.
  std::erase_if(one_shots_, [](const Playback& shot) { return shot.ended; });
  if (device_) device_->Follow(plan_);
}

OutputTap::OutputTap() : monitor_(Service<Mixer>().ShareMonitor()) {}

void OutputTap::Spectrum(std::span<float> bands, SpectrumWindow window) const {
  MeasureSpectrum(monitor_->recent, window, bands);
}

}  // namespace platform
