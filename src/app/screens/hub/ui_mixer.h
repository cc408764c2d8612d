#pragma once

#include <string>
#include <vector>

#include "platform/audio/speaker.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace app {

// The panel that chooses the effect, and the volume, with which the pet repeats a voice. Both are saved.
class UIMixer : public platform::Component {
 public:
  // Finds the repeat loop, enabled or not, and applies what is saved. Called at the start.
  void Init();
  // A name that is not a preset's sounds like the first, and is saved all the same.
  void ChangedToggle(const std::string& mixerName);
  void OnVolumeChanged();
  void ShowPanel();
  void HidePanel();

  platform::Handle<platform::Object> MixerPanel;
  std::vector<platform::Handle<platform::Toggle>> UGUIToggles;  // In the order of kVoiceEffectNames.
  platform::Handle<platform::Slider> VolumeSlider;
  bool HideAds = false;  // While the panel is open.

 private:
  void OnStart() override { Init(); }
  void SetMixVolume();

  platform::Handle<platform::Speaker> AudioSet;
  float volume = 0;
};

}  // namespace app
