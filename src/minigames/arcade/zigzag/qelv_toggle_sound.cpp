/*
 * Loads the saved volume on creation, or else starts from the speaker's own. Apply then saves it
 * and sets graphic and speaker together.
 */
#include "minigames/arcade/zigzag/qelv_toggle_sound.h"

#include "platform/device/preferences.h"
#include "platform/ui/graphic.h"

namespace minigames::zigzag {

using namespace platform;

void QelvToggleSound::OnCreate() {
  currentState = Prefs().GetFloat(playerPref, soundObject ? soundObject->volume : currentState);
  Apply();
}

void QelvToggleSound::ToggleSound() {
  // Swaps 0 and 1; a volume of 0.25 would alternate with 0.75.
  currentState = 1 - currentState;
  Apply();
}

void QelvToggleSound::StartSound() {
  if (soundObject) soundObject->Play();
}

void QelvToggleSound::Apply() {
  Prefs().SetFloat(playerPref, currentState);
  object().Get<Graphic>()->color.a = currentState == 1 ? 1 : 0.5f;
  if (soundObject) soundObject->volume = currentState;
}

}  // namespace minigames::zigzag
