/*
 * Keeps the chosen voice effect and volume in the preferences, and passes them on to the repeat
 * loop's speaker and to the mixer. Start-up and a toggle both go through ChangedToggle, which
 * saves the preset before SetMixVolume reads it back. The slider saves its value first for the
 * same reason.
 */
#include "app/screens/hub/ui_mixer.h"

#include "app/services/ads/ads.h"
#include "app/services/player_prefs_key.h"
#include "app/services/voice_effects.h"
#include "companion/voice/repeat_state_machine.h"
#include "platform/audio/mixer.h"
#include "platform/core.h"
#include "platform/device/preferences.h"

namespace app {

using namespace platform;

namespace {

constexpr char kPresetKey[] = "MixerName";
constexpr char kVolumeKey[] = "CurrentVolume";

std::string SavedPreset() { return Prefs().GetString(kPresetKey, "Child"); }
float SavedVolume() { return Prefs().GetFloat(kVolumeKey, 5); }

size_t IndexOf(std::string_view preset) {
  const auto found = std::ranges::find(kVoiceEffectNames, preset);
  return found == kVoiceEffectNames.end() ? 0 : found - kVoiceEffectNames.begin();
}

// So that the touch that did it does not reach the pet.
void NoteTouch() { PlayerPrefsKey::Current().MoreCloseTime = Time::Now(); }

}  // namespace

void UIMixer::Init() {
  if (const auto* loop = Find<companion::RepeatStateMachine>(Among::kAll)) AudioSet = loop->AudioSoucePlay;
  ChangedToggle(SavedPreset());
}

void UIMixer::ChangedToggle(const std::string& mixerName) {
  if (AudioSet) AudioSet->group = kVoiceEffectNames[IndexOf(mixerName)];
  Prefs().SetString(kPresetKey, mixerName);
  SetMixVolume();
  NoteTouch();
}

void UIMixer::SetMixVolume() {
  volume = SavedVolume();
  // The parameter is named after the saved preset, so "Child" sets "ChildVolume".
  Service<Mixer>().SetParameter(SavedPreset() + "Volume", volume);
}

void UIMixer::OnVolumeChanged() {
  NoteTouch();
  // `volume` holds what was last read from the preferences, so an event that only echoes it, as
  // after ShowPanel has placed the slider, writes nothing.
  if (VolumeSlider->Value() == volume) return;
  Prefs().SetFloat(kVolumeKey, VolumeSlider->Value());
  SetMixVolume();
}

void UIMixer::ShowPanel() {
  if (HideAds) HideBanner();
  MixerPanel->SetActive(true);
  UGUIToggles[IndexOf(SavedPreset())]->SetOn(true);
  volume = SavedVolume();
  VolumeSlider->SetValue(volume);
}

void UIMixer::HidePanel() {
  MixerPanel->SetActive(false);
  if (HideAds) ShowBanner();
  NoteTouch();
}

}  // namespace app
