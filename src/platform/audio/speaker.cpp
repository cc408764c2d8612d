/*
 * Keeps the list of a speaker's playbacks and describes them to the mixer. Begin adds to the list,
 * Advance moves the playbacks by the frame's time, and Report turns them into voices and then
 * drops those that have ended. An enabled speaker is in the mixer's roster, through which the
 * mixer calls Advance at the start of a frame and Report at its end.
 */
#include "platform/audio/speaker.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

// Beyond this the oldest gives way; nobody could tell so many apart.
constexpr size_t kMostOneShots = 16;
constexpr float kLoudnessWindow = 0.04f;
constexpr float kRmsOfLoudSpeech = 0.22f;

// An ended main clip no longer counts, though it stays in the list until Report has passed it on.
bool IsMain(const Playback& playback) { return !playback.one_shot && !playback.ended; }

}  // namespace

void Speaker::Play() {
  std::erase_if(playing_, IsMain);
  paused_ = false;
  Begin(clip, 1, /*one_shot=*/false);
}

void Speaker::Play(Clip new_clip) {
  clip = std::move(new_clip);
  Play();
}

void Speaker::PlayOneShot(Clip sound, float volume_scale) {
  if (!sound) return;
  // One-shots caught by the pause are dropped, or they would sound late along with the new one.
  if (paused_) std::erase_if(playing_, [](const Playback& playback) { return playback.one_shot; });
  // A paused main clip stays paused, and the new sound waits with it.
  if (playing_.empty()) paused_ = false;
  // Playbacks are added at the back, so the first one-shot found is the oldest. The main clip is
  // never the one to go.
  if (playing_.size() > kMostOneShots) playing_.erase(std::ranges::find(playing_, true, &Playback::one_shot));
  Begin(std::move(sound), volume_scale, /*one_shot=*/true);
}

void Speaker::Stop() {
  playing_.clear();
  paused_ = false;
}

void Speaker::Begin(Clip sound, float volume_scale, bool one_shot) {
  // Every playback passes here, so the others may rely on a clip that has samples.
  if (!sound || !IsLive() || sound->Samples().empty()) return;
  playing_.push_back({.id = Service<Mixer>().NewVoiceId(),
                      .clip = std::move(sound),
                      .volume = volume_scale,
                      .one_shot = one_shot});
}

// An empty list counts as all ended, and so as not playing.
bool Speaker::IsPlaying() const { return !paused_ && !std::ranges::all_of(playing_, &Playback::ended); }

float Speaker::PlayTime() const {
  const auto main = std::ranges::find_if(playing_, IsMain);
  return main == playing_.end() ? 0 : static_cast<float>(main->position);
}

// A level of 0.11 gives 0.5.
float Speaker::Loudness() const { return std::min(1.0f, Level() / kRmsOfLoudSpeech); }

float Speaker::Level() const {
  if (paused_) return 0;
  float loudest = 0;
  for (const Playback& playback : playing_) {
    const std::span<const float> samples = playback.clip->Samples();
    // Both bounds are cut to the clip, so a position past its end gives an empty stretch. At 44100
    // Hz the window is 1764 samples.
    const size_t first = std::min<size_t>(playback.position * playback.clip->Rate(), samples.size());
    const size_t count = std::min<size_t>(kLoudnessWindow * playback.clip->Rate(), samples.size() - first);
    loudest = std::max(loudest, RmsOf(samples.subspan(first, count)));
  }
  return loudest;
}

void Speaker::OnEnable() {
  Service<Mixer>().speakers_.Add(*this);
  if (play_on_enable) Play();
}

void Speaker::OnDisable() {
  Service<Mixer>().speakers_.Remove(*this);
  Stop();
}

void Speaker::Advance(float seconds) {
  // A pitch of zero, below zero or NaN holds the sound where it is; Report gives it a speed of 0
  // to match.
  if (paused_ || !(pitch > 0)) return;
  for (Playback& playback : playing_) playback.Advance(seconds * pitch, loop && !playback.one_shot);
}

void Speaker::Report(MixPlan& plan) {
  if (playing_.empty()) return;
  const Mixer& mixer = Service<Mixer>();
  const std::shared_ptr<const MixerGroup> route = mixer.FindGroup(group);
  const float route_gain = route ? DecibelsToGain(mixer.Parameter(route->volume_parameter)) : 1;
  // A silent speaker still reports its voices, with no gain, so they keep their place and can
  // return at once.
  const float gain = mute || !(volume > 0) ? 0 : volume * DistanceGain();
  const float speed = paused_ || !(pitch > 0) ? 0 : pitch;
  for (const Playback& playback : playing_) {
    plan.voices.push_back({playback.id, playback.clip, playback.position, gain * playback.volume, speed,
                           loop && !playback.one_shot, route, route_gain, playback.ended});
  }
  // Only now, so that the plan has carried each ended voice once with its flag.
  std::erase_if(playing_, [](const Playback& playback) { return playback.ended; });
}

// Squared, so it falls fast at first: with the default distances, 52.5 is halfway and gives 0.25.
// Without a fall-off or a listener the gain is 1.
float Speaker::DistanceGain() const {
  const Object* listener = fall_off ? Service<Mixer>().Listener() : nullptr;
  if (!listener) return 1;
  const float distance = glm::distance(listener->Position(), object().Position());
  if (distance <= fall_off->near) return 1;
  // A NaN distance ends here as silence. Past this line `far` exceeds `near`, so the division
  // below is by a positive number.
  if (!(distance < fall_off->far)) return 0;
  const float nearness = (fall_off->far - distance) / (fall_off->far - fall_off->near);
  return nearness * nearness;
}

}  // namespace platform
