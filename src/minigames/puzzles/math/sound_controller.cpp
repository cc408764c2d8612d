/*
 * Keeps the app's sound switch in the preferences, and applies it to the mixer's volume and the
 * icon together.
 */
#include "minigames/puzzles/math/sound_controller.h"

#include "platform/audio/mixer.h"
#include "platform/core.h"
#include "platform/device/preferences.h"

namespace minigames::GameMath {

using namespace platform;

namespace {

constexpr char kSoundKey[] = "sound";

// Sound counts as on until a choice has been saved.
bool IsSoundOn() { return Prefs().GetInt(kSoundKey, 1) != 0; }

}  // namespace

void SoundController::OnStart() {
  sound = this;
  // Read before setVolume, which may replace this text with the muted glyph.
  unmuted_icon_ = soundIcon->Text();
  setVolume();
}

void SoundController::setVolume() {
  Service<Mixer>().volume = IsSoundOn() ? 1 : 0;
  soundIcon->SetText(IsSoundOn() ? unmuted_icon_ : kMutedGlyph);
}

void SoundController::switchSound() {
  Prefs().SetInt(kSoundKey, IsSoundOn() ? 0 : 1);
  setVolume();
}

void SoundController::Play(const Clip& clip) { object().Get<Speaker>()->PlayOneShot(clip); }

}  // namespace minigames::GameMath
