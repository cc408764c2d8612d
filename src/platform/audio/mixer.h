#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/mix_bus.h"
#include "platform/audio/playback.h"
#include "platform/audio/spectrum.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"

namespace platform {

class Object;
class SoundOutput;
class Speaker;

// The service through which every speaker sounds, in one channel, with a limiter at the end.
//
// The game sees only state that advances with the frames. The device mixes on its own thread from the latest
// frame's plan, so a late frame is not heard. With no device, recording or tap, nothing is mixed at all.
class Mixer : public System {
 public:
  Mixer();
  ~Mixer() override;

  // The volume of everything, from 0 to 1.
  float volume = 1;

  // Where sounds with a fall-off are heard from: the object tagged "MainCamera".
  Object* Listener();

  // Plays a clip that belongs to no object, and so goes on through a scene change: a button's click.
  void PlayOneShot(Clip clip, float volume_scale = 1, float pitch = 1);

  // Replaces a group of the same name. Groups last for the run.
  void AddGroup(MixerGroup group);
  // A group's exposed volume, in decibels. One that was never set is 0.
  void SetParameter(std::string name, float decibels);
  float Parameter(std::string_view name) const;

  // For the app loop: sounds through the default device from now on. Without one it logs a line, and the
  // app is silent. Call again when devices have come or gone; one that still works is kept.
  void OpenDevice();
  // For the app loop: holds the device while the app is in the background.
  void SetDevicePaused(bool paused);
  // Collects the output of the frames that run between the two calls.
  void StartRecording();
  Clip StopRecording();

  void BeginFrame() override;
  void EndFrame() override;

 private:
  friend class OutputTap;
  friend class Speaker;
  struct Monitor;

  uint64_t NewVoiceId() { return ++last_voice_id_; }
  std::shared_ptr<const MixerGroup> FindGroup(std::string_view name) const;
  std::shared_ptr<Monitor> ShareMonitor();

  Roster<Speaker> speakers_;
  std::vector<Playback> one_shots_;
  uint64_t last_voice_id_ = 0;
  Handle<Object> listener_;
  std::map<std::string, std::shared_ptr<const MixerGroup>, std::less<>> groups_;
  std::map<std::string, float, std::less<>> parameters_;
  MixPlan plan_;
  std::unique_ptr<SoundOutput> device_;
  std::weak_ptr<Monitor> monitor_;
  std::shared_ptr<Monitor> recorder_;
  std::vector<float> recording_;
};

// Lets the game look at all that the app plays. While one exists the output is also mixed in step with the
// frames, so keep it only for as long as it is needed.
class OutputTap {
 public:
  OutputTap();

  // The spectrum of the most recent output, in at most 1024 bands: see MeasureSpectrum.
  void Spectrum(std::span<float> bands, SpectrumWindow window) const;

 private:
  std::shared_ptr<Mixer::Monitor> monitor_;
};

}  // namespace platform
