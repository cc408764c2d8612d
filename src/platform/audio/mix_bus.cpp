/*
 * Mixes voices into blocks of samples, following the latest plan. Follow matches voices to the
 * plan by id, and a voice that has gone from it stays until it has faded or played out. Render
 * adds voices without a group straight to the output, and passes the others through their group's
 * channel and effects before the limiter takes the sum. Cursors, gains and effect memory carry
 * over from block to block, which keeps the joins smooth.
 */
#include "platform/audio/mix_bus.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Gains glide over about 10 ms, because a jump is heard as a click.
constexpr float kGainStep = 100.0f / kOutputRate;
// This is -80 dB.
constexpr float kSilence = 1e-4f;
// Longer than the gap between two echoes.
constexpr size_t kQuietBeforeClosing = kOutputRate;
constexpr float kLimiterKnee = 0.7f;
constexpr float kLimiterCeiling = 0.97f;
// The factor for one sample: the envelope falls to about 37% in 0.15 s.
constexpr float kLimiterRelease = 1 - 1 / (0.15f * kOutputRate);

// The last step lands exactly on the target, and Follow relies on that when it compares a faded
// gain with 0.
float Glide(float gain, float target) { return gain + std::clamp(target - gain, -kGainStep, kGainStep); }

// Cubic interpolation between samples.
float SampleAt(std::span<const float> samples, double cursor, bool loop) {
  const auto count = std::ssize(samples);
  const auto index = static_cast<int64_t>(cursor);
  // Neighbours beyond the ends are silence, or come from the other end in a loop, so that its seam
  // is interpolated too.
  const auto at = [&](int64_t i) {
    if (i >= 0 && i < count) return samples[i];
    return loop ? samples[(i + count) % count] : 0.0f;
  };
  const float t = static_cast<float>(cursor - index);
  const float a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
  // The curve passes through b at t = 0 and c at t = 1 with slopes (c - a) / 2 and (d - b) / 2, so
  // successive pieces join without a corner.
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

void MixBus::Follow(const MixPlan& plan) {
  wanted_master_gain_ = plan.master_gain;
  const auto find = [](auto& voices, uint64_t id, auto id_of) {
    return std::ranges::find(voices, id, id_of);
  };
  for (Voice& voice : voices_) {
    if (find(plan.voices, voice.wanted.id, &MixPlan::Voice::id) != plan.voices.end()) continue;
    // A voice whose last plan said it had ended plays out its remaining samples instead of fading.
    // With pitch 0 it would never get there, so it is stopped as well.
    voice.stopped = voice.finished || !voice.wanted.ended || voice.wanted.pitch <= 0;
    if (voice.finished) voice.gain = 0;
  }
  // A finished voice is remembered while plans still name it, or it would start again.
  std::erase_if(voices_, [](const Voice& voice) { return voice.stopped && voice.gain == 0; });

  for (const MixPlan::Voice& wanted : plan.voices) {
    const auto known = find(voices_, wanted.id, [](const Voice& voice) { return voice.wanted.id; });
    if (known != voices_.end()) {
      known->wanted = wanted;
    } else if (!wanted.ended) {
      // The cursor counts samples: 0.5 s at rate 22050 is 11025. A voice that joins in the middle
      // of its clip rises from gain 0 to avoid a click, while one that starts at the beginning
      // keeps its attack.
      voices_.push_back(
          {wanted, wanted.position * wanted.clip->Rate(), wanted.position > 0 ? 0 : wanted.gain});
    }
    if (wanted.group) OpenChannel(wanted);
  }
}

void MixBus::OpenChannel(const MixPlan::Voice& voice) {
  const auto open = std::ranges::find(channels_, voice.group, &Channel::group);
  // An open channel keeps its processors, and with them any tail still sounding; only its target
  // gain changes.
  if (open != channels_.end()) {
    open->wanted_gain = voice.group_gain;
    return;
  }
  Channel& channel = channels_.emplace_back(Channel{voice.group, {}, voice.group_gain, voice.group_gain});
  for (const Effect& effect : voice.group->effects) channel.processors.push_back(effect());
}

void MixBus::Render(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  AddVoices(nullptr, output);
  for (Channel& channel : channels_) AddChannel(channel, output);
  std::erase_if(channels_, [](const Channel& c) { return c.quiet_samples > kQuietBeforeClosing; });
  Limit(output);
}

bool MixBus::AddVoices(const MixerGroup* group, std::span<float> output) {
  bool any = false;
  for (Voice& voice : voices_) {
    if (voice.wanted.group.get() != group || voice.finished) continue;
    AddVoice(voice, output);
    any = true;
  }
  return any;
}

void MixBus::AddVoice(Voice& voice, std::span<float> output) {
  const MixPlan::Voice& wanted = voice.wanted;
  const std::span<const float> samples = wanted.clip->Samples();
  // A clip of rate 22050 at pitch 1 advances by 0.5 for each output sample.
  const double step = static_cast<double>(wanted.pitch) * wanted.clip->Rate() / kOutputRate;
  const float target = voice.stopped || step <= 0 ? 0 : wanted.gain;
  const bool inaudible = target == 0 && voice.gain == 0;
  // A silent voice skips the whole block at once and so keeps its place in time. The loop below
  // then checks just once whether it has passed the end.
  if (inaudible) voice.cursor += step * output.size();
  for (float& sample : output) {
    if (voice.cursor >= samples.size()) {
      // An empty clip finishes even when looped, as there is no length to wrap by.
      voice.finished = !wanted.loop || samples.empty();
      if (voice.finished) return;
      // The remainder keeps the fraction, so loops do not drift: 1000.25 in a clip of 1000 becomes
      // 0.25.
      voice.cursor = std::fmod(voice.cursor, samples.size());
    }
    if (inaudible) return;
    voice.gain = Glide(voice.gain, target);
    sample += voice.gain * SampleAt(samples, voice.cursor, wanted.loop);
    voice.cursor += step;
  }
}

void MixBus::AddChannel(Channel& channel, std::span<float> output) {
  // All channels share this buffer, so each must clear it first.
  scratch_.assign(output.size(), 0);
  const bool fed = AddVoices(channel.group.get(), scratch_);
  for (EffectProcessor& process : channel.processors) process(scratch_);
  // Only a channel without sounding voices counts its silence, and any audible tail starts the
  // count again.
  channel.quiet_samples = fed || PeakOf(scratch_) > kSilence ? 0 : channel.quiet_samples + output.size();
  for (size_t i = 0; i < output.size(); ++i) {
    // The gain comes after the effects, so a change of volume reaches their tails too.
    channel.gain = Glide(channel.gain, channel.wanted_gain);
    output[i] += channel.gain * scratch_[i];
  }
}

// Leaves quiet sound alone, and turns loud sound down as a whole instead of cutting its peaks off.
void MixBus::Limit(std::span<float> output) {
  constexpr float kRoom = kLimiterCeiling - kLimiterKnee;
  for (float& sample : output) {
    master_gain_ = Glide(master_gain_, wanted_master_gain_);
    sample *= master_gain_;
    // Rises at once with a peak and falls slowly, so the level does not follow each single wave.
    envelope_ = std::max({std::abs(sample), envelope_ * kLimiterRelease, kLimiterKnee});
    if (envelope_ > kLimiterKnee) {
      // The envelope is never below the sample's magnitude, so the result cannot pass the ceiling.
      // A peak of 1 is scaled to about 0.92.
      sample *= (kLimiterKnee + kRoom * std::tanh((envelope_ - kLimiterKnee) / kRoom)) / envelope_;
    }
  }
}

}  // namespace platform
