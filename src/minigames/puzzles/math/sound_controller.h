#pragma once

#include "minigames/puzzles/math/text_unicode.h"
#include "platform/audio/speaker.h"

namespace minigames::GameMath {

// The quiz's effects, played on the Speaker beside it, and the switch for all sound of the app.
class SoundController : public platform::Component {
 public:
  static constexpr const char* kMutedGlyph = "\uF026";

  static inline platform::Handle<SoundController> sound;

  // Applies the saved switch.
  void setVolume();
  void switchSound();

  void playWrong() { Play(wrong); }
  void playlevelUp() { Play(levelUp); }
  void playbestScore() { Play(bestScore); }
  void playGameOver() { Play(gameover); }

  platform::Clip wrong, levelUp, bestScore, gameover;
  platform::Handle<TextUnicode> soundIcon;

 private:
  void OnStart() override;
  void Play(const platform::Clip& clip);

  std::string unmuted_icon_;
};

}  // namespace minigames::GameMath
