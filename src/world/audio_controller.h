#pragma once

#include <string_view>

#include "platform/audio/speaker.h"
#include "platform/core.h"

namespace world {

// Plays a scene's effects and interface sounds. The newest one takes over from any other.
class AudioController : public platform::Component {
 public:
  static inline platform::Handle<AudioController> Instance;

  platform::Handle<platform::Speaker> AudioSound;
  platform::Clip ButtonClick, QuestComplete, DropItemShow, DropItemInteract, DropEquip, Gold, PanelShow,
      PanelHide, PlayerLevelUp, PlayerRevival;

  void PlaySound(const platform::Clip& clip, float volume);
  // "ClickButton", "QuestComplete", "DropItemShow", "DropItemInteract", "DropEquip", "Gold", "PanelShow",
  // "PanelHide", "LevelUp" or "Revival". Any other name is logged.
  void PlaySound(std::string_view clipName);
  // For volume controls to be bound to. The scenes have no volume settings, so they do nothing.
  void SetSoundValue() {}
  void SetMusicValue() {}

  void OnCreate() override;
};

}  // namespace world
