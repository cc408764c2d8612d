/*
 * Finds a speaker by its place among those of an object, and starts a slider from the volume of
 * one found that way.
 */
#include "minigames/puzzles/draw_line/screens/audio_sources.h"

#include "platform/ui/slider.h"

namespace minigames::GameDrawLine {

using namespace platform;

namespace {

Speaker* SpeakerOf(const Object& holder, int index) {
  const std::vector<Speaker*> speakers = holder.All<Speaker>();
  // The signed size keeps a negative index from being compared as a huge unsigned number. A place
  // outside the list gives null, and the slider then keeps its own value.
  return index >= 0 && index < std::ssize(speakers) ? speakers[index] : nullptr;
}

}  // namespace

Speaker* AudioSources::Source(int index) const { return SpeakerOf(object(), index); }

void AudioSourceSlider::OnStart() {
  if (audioSourceHolderName.empty()) return;
  const Object* holder = FindObject(audioSourceHolderName);
  if (!holder) return LogInfo("AudioSources holder is not found");
  Slider* slider = object().Get<Slider>();
  const Speaker* speaker = SpeakerOf(*holder, audioSourceIndex);
  if (slider && speaker) slider->SetValue(speaker->volume);
}

}  // namespace minigames::GameDrawLine
