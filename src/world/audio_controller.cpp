/*
 * Plays one-shot clips through a single speaker, either passed in directly or looked up by name in
 * a fixed table of pointers to clip members. Both ways do nothing while no speaker is set.
 */
#include "world/audio_controller.h"

namespace world {
namespace {

constexpr std::pair<std::string_view, platform::Clip AudioController::*> kNamedClips[] = {
    {"ClickButton", &AudioController::ButtonClick},
    {"QuestComplete", &AudioController::QuestComplete},
    {"DropItemShow", &AudioController::DropItemShow},
    {"DropItemInteract", &AudioController::DropItemInteract},
    {"DropEquip", &AudioController::DropEquip},
    {"Gold", &AudioController::Gold},
    {"PanelShow", &AudioController::PanelShow},
    {"PanelHide", &AudioController::PanelHide},
    {"LevelUp", &AudioController::PlayerLevelUp},
    {"Revival", &AudioController::PlayerRevival},
};

}  // namespace

void AudioController::OnCreate() {
  // The older controller must go before the handle is overwritten, which is the only reference to
  // it kept here.
  if (Instance) Instance->Remove();
  Instance = this;
}

void AudioController::PlaySound(const platform::Clip& clip, float volume) {
  if (AudioSound) AudioSound->PlayOneShot(clip, volume);
}

void AudioController::PlaySound(std::string_view clipName) {
  if (!AudioSound) return;
  for (const auto& [name, clip] : kNamedClips) {
    // Matching is exact, case included: "LevelUp" plays PlayerLevelUp at volume 1.
    if (name == clipName) return PlaySound(this->*clip, 1);
  }
  platform::LogWarning("No This AudioClip");
}

}  // namespace world
