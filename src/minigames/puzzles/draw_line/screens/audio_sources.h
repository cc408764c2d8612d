#pragma once

#include "platform/audio/speaker.h"
#include "platform/core.h"
#include "platform/scene/persistent.h"

namespace minigames::GameDrawLine {

// Keeps the Speakers beside it alive from level to level.
class AudioSources : public platform::Persistent<AudioSources> {
 public:
  static constexpr int kMusic = 0, kEffects = 1;

  // Null when there is no such speaker.
  platform::Speaker* Source(int index) const;

 private:
  void OnCreate() override { KeepFirstInstance(); }
};

// Sets the Slider beside it to the volume of one speaker of a named object, once.
class AudioSourceSlider : public platform::Component {
 public:
  std::string audioSourceHolderName;
  int audioSourceIndex = 0;

 private:
  void OnStart() override;
};

}  // namespace minigames::GameDrawLine
