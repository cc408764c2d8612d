#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/playback.h"
#include "platform/scene/component.h"

namespace platform {

struct MixPlan;

// A source of sound: one main clip that can be stopped, paused and looped, and any number of overlapping
// one-shots. It follows the frame's real time, so it behaves the same at any time scale and with or without
// a sound device. A speaker that is not live plays nothing, and disabling it stops it.
//
//   object.Add<Speaker>(music, Speaker::kLoop);      // plays whenever it is live
//   object.Add<Speaker>().PlayOneShot(coin, 0.5f);
class Speaker : public Component {
 public:
  enum Start { kOnce, kLoop };
  // Full volume up to `near` from the mixer's listener, fading to nothing at `far`.
  struct FallOff {
    float near = 5;
    float far = 100;
  };

  Speaker() = default;
  // Plays the clip each time it is enabled.
  Speaker(Clip clip, Start start) : clip(std::move(clip)), loop(start == kLoop), play_on_enable(true) {}

  // What Play() plays. Changing it does not touch what is playing.
  Clip clip;
  // These act at once, on one-shots too (but for `loop`). Pitch also sets the speed; at 0 the sound stands.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool play_on_enable = false;
  // None: equally loud everywhere.
  std::optional<FallOff> fall_off;
  // The mixer group to sound through. Empty or unknown: straight to the output.
  std::string group;

  // Plays `clip` from its start, in place of the main clip that was playing, and ends a pause.
  void Play();
  void Play(Clip new_clip);
  void PlayOneShot(Clip sound, float volume_scale = 1);
  // These three take in the one-shots.
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

  // True while the main clip or a one-shot plays; false in a pause.
  bool IsPlaying() const;
  // Seconds into the main clip; 0 when it is not playing or paused.
  float PlayTime() const;
  // How loud its clips are at this moment, whatever the volume: 0 in silence, near 1 for loud speech.
  float Loudness() const;
  // The same as a root mean square, which has no ceiling.
  float Level() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Mixer;

  void Begin(Clip sound, float volume_scale, bool one_shot);
  void Advance(float seconds);
  // Adds its voices to the plan and forgets those that have ended.
  void Report(MixPlan& plan);
  float DistanceGain() const;

  std::vector<Playback> playing_;
  bool paused_ = false;
};

}  // namespace platform
