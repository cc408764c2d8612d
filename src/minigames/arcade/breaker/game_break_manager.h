#pragma once

#include <string>
#include <vector>

#include "minigames/arcade/breaker/pieces.h"
#include "minigames/common/coin_purse.h"
#include "platform/audio/clip.h"
#include "platform/ui/label.h"

namespace minigames::breaker {

enum class GameState { NotStarted, Playing, Completed, Failed };

// Runs one game of brick breaker: the launch, the score, the exit question and the result. It needs a Speaker
// beside it.
class GameBreakManager : public platform::Component {
 public:
  static inline platform::Handle<GameBreakManager> instance;

  platform::Handle<platform::Label> FeedbackText;
  std::string GameNotStartedText, GameCompletedText, GameFailedText;
  platform::Clip StartSound, FailedSound;
  // The result panel, the HUD and the exit question.
  platform::Handle<platform::Object> _objresult, _objmain, _objissure;
  platform::Handle<platform::Label> label_score, label_best_score, label_coin;
  platform::Handle<platform::Label> win_you_score, win_you_coin, win_best_score;

  GameState currentState = GameState::NotStarted;
  CoinPurse coin;
  int score = 0;
  int best_score = 0;

  platform::Event<GameState> state_changed;

  // In play, and not held by the exit question.
  bool IsUnderWay() const { return currentState == GameState::Playing && !_objissure->IsActive(); }

  void SwitchTo(GameState newState);
  // Both add to what there is.
  void SetScore(int num);
  void SetCoin(int num);
  void DisplayText(const std::string& text) { FeedbackText->SetText(text); }
  void AddHappyValue() {}

  // For the buttons.
  void ButtonIsExitGame();
  void ButtonYes();
  // The game then stands still until a tap launches the balls again.
  void ButtonNo();
  void Restart();
  void BackTOSelectGameScene() { ExitLittleGame(); }
  platform::Routine RestartAfter(float seconds);

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;

  void LaunchOnTap();
  void CheckForEnd();
  void Fail();
  void FailedCall() { ShowResult(GameFailedText); }
  void ShowResult(const std::string& title);
  void ExitLittleGame();

  // Those that were there at the start.
  std::vector<platform::Handle<Block>> allBlocks;
  std::vector<platform::Handle<Ball>> allBalls;
};

}  // namespace minigames::breaker
