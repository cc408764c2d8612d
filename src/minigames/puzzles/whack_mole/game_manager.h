#pragma once

#include "minigames/puzzles/whack_mole/mole_manager.h"
#include "minigames/puzzles/whack_mole/score_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"

namespace minigames::WhackMole {

// The game's clock, panels and result. Coins are paid only when the time runs out.
class GameManager : public platform::Component {
 public:
  enum class State { START, PLAY, GAMEOVER };

  void Pause();
  void UnPause();
  void Restart();
  void Exit();

  float timeLimit = 30;
  platform::Handle<platform::Animator> anim;  // has the triggers "StartTrigger" and "GameOverTrigger"
  platform::Handle<MoleManager> moleManager;
  platform::Handle<ScoreManager> scores;
  platform::Handle<platform::Label> remainingTIme;
  platform::Handle<platform::Speaker> audioSet;   // the music
  platform::Handle<platform::Speaker> audioSet2;  // the clicks
  platform::Clip ClickClip;
  platform::Handle<platform::Object> PanelPause, PanelResult;
  platform::Handle<platform::Label> ScoreText, CoinText, HighScoreText;

  State state = State::START;
  float timer = 0;

  platform::Event<> ended;

 private:
  void OnStart() override;
  void OnFrame() override;
  void Begin();
  void RunClock();
  void ShowTime();
  void ShowResult();
  void ClickAndSetTimeScale(float scale);
};

}  // namespace minigames::WhackMole
