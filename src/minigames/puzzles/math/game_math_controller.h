#pragma once

#include "minigames/common/best_score.h"
#include "minigames/common/coin_purse.h"
#include "minigames/puzzles/math/sum.h"
#include "platform/core.h"
#include "platform/ui/label.h"
#include "platform/ui/plate.h"

namespace minigames::GameMath {

// The quiz: its windows, score and time bar. The clip of the Speaker beside it is the tick.
class GameMathController : public platform::Component {
 public:
  void StartPlay();
  void CheckAnswer(int asnwerID);
  void gotoMenu();
  void Restart();
  void ButtonIsExitGame();
  void ButtonYes();
  void ButtonNo();
  void BackTOSelectGameScene() { ExitLittleGame(); }
  void ExitLittleGame();
  void goToUrl(const std::string& url);

  static int GetFontSize(std::string_view answer);

  platform::Handle<platform::Object> menuWindow, gameWindow, failWindow, isexitWindow;
  platform::Handle<platform::Plate> slider;  // its fill is the time that is left
  platform::Handle<platform::Label> scoreValue, coinValue, bestScoreValue;
  platform::Handle<platform::Label> ResultScoreValue, ResultCoinValue, ResultHigthScoreValue;
  platform::Handle<platform::Label> expression;
  std::array<platform::Handle<platform::Label>, kAnswerCount>
      answers;  // each the child of a coloured Graphic
  std::array<platform::Color, kAnswerCount> randomColors;

  Sum question;
  int currentLevel = 1;
  int score = 0;
  CoinPurse coin;
  bool isPlaying = false;
  bool inMenu = true;

  platform::Event<> asked;
  // The button, and whether it counted as right; before the score changes.
  platform::Event<int, bool> answered;
  platform::Event<> level_rose;

 private:
  void OnStart() override;
  void OnFrame() override;

  void Generate();
  void ChangeColors();
  void gotRight();
  void gotWrong();
  void levelUp();
  void GameOver();
  void EarnCoin() { coin.Pay(); }
  void AddHappyValue();
  void AddToBar(float share) { slider->fill = platform::Clamp01(slider->fill + share); }
  void ShowWindow(const platform::Object& window);
  void ShowNumbers();

  BestScore bestScore{"bestScore", BestScore::Ties::kWin};
  float timer = 1;     // since the last tick
  float lastTime = 0;  // of the answer before
};

}  // namespace minigames::GameMath
