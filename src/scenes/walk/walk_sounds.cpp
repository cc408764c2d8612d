/*
 * Sets up a scene's audio: one player of short effects, a looping music speaker, and a nature
 * object that mixes its loops from the Sky each frame. The Sky must exist by the first frame.
 */
#include "scenes/walk/walk_sounds.h"

#include "art/sound/sounds.h"
#include "platform/audio/mixer.h"
#include "platform/services/sky.h"

namespace scenes {

using namespace platform;
using art::Sound;

namespace {

constexpr float kMusicVolume = 0.4f;
constexpr float kNatureVolume = 0.55f;

class NatureSounds : public Component {
 public:
  void OnCreate() override {
    // This order has to match that of levels in OnFrame, which pairs them by index.
    for (const char* name : {"birds", "crickets", "rain", "wind", "underwater"}) {
      Speaker& speaker = object().Add<Speaker>();
      speaker.clip = Sound(name);
      speaker.loop = true;
      speaker.volume = 0;
      speakers_.push_back(&speaker);
    }
  }

  void OnFrame() override {
    const Sky& sky = *Sky::Instance;
    const Weather& weather = sky.Present();
    const float air = sky.IsUnderWater() ? 0 : 1;
    // Birds and crickets fade with rain and snow together: a sum of 0.25 halves them and 0.5
    // silences them.
    const float calm = air * (1 - Clamp01(2 * (weather.rain + weather.snow)));
    const std::array levels = {calm * (1 - sky.Night()), calm * sky.Night(), air * weather.rain,
                               air * weather.wind * weather.wind, 1 - air};
    for (size_t i = 0; i < levels.size(); ++i) {
      Speaker& speaker = *speakers_[i];
      // The step is in real seconds, so a full rise from 0 to 0.55 takes 0.55 s even if game time
      // is slowed.
      speaker.volume = MoveTowards(speaker.volume, levels[i] * kNatureVolume, Time::RealDelta());
      if (speaker.volume > 0 && !speaker.IsPlaying()) speaker.Play();
      // The exact test works because MoveTowards lands on its target; a silent loop is stopped.
      if (speaker.volume == 0) speaker.Stop();
    }
  }

 private:
  std::vector<Speaker*> speakers_;  // on this object
};

}  // namespace

world::AudioController& AddSoundPlayer() {
  Object& object = NewObject("AudioController");
  auto& player = object.Add<world::AudioController>();
  player.AudioSound = object.Add<Speaker>();
  player.ButtonClick = Sound("tick");
  player.QuestComplete = Sound("quest_complete");
  player.DropItemShow = Sound("drop");
  player.DropItemInteract = Sound("pickup");
  player.DropEquip = Sound("equip");
  player.Gold = Sound("coins");
  player.PanelShow = Sound("panel_show");
  player.PanelHide = Sound("panel_hide");
  player.PlayerLevelUp = Sound("level_up");
  player.PlayerRevival = Sound("revive");
  return player;
}

void AddAmbientSound(const std::string& music) {
  NewObject("Music").Add<Speaker>(Sound(music), Speaker::kLoop).volume = kMusicVolume;
  NewObject("Nature").Add<NatureSounds>();
}

}  // namespace scenes
