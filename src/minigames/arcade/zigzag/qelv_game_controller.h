#pragma once

#include "minigames/arcade/zigzag/qelv_player.h"
#include "minigames/arcade/zigzag/road.h"
#include "minigames/common/coin_purse.h"
#include "platform/ui/label.h"

namespace minigames::zigzag {

// Runs the zigzag game: the road ahead, score and speed, the panels, and the continue after an ad.
class QelvGameController : public platform::Component, public Receiver {
 public:
  // For the buttons.
  void Pause();
  void Unpause();
  void TurnPlayer();
  void ButtonIsExitGame();
  void ButtonYes();
  void ButtonNo();
  void ShowRewardedAd();
  void VedioAdsClose();
  void GameMainRestart();
  void Restart();
  void ExitLittleGame();
  void BackTOSelectGameScene() { ExitLittleGame(); }
  void MainMenu();

  // For trigger pieces. Every ChangeScore is also worth one coin.
  void ChangeScore(int change);
  void LevelUp();
  void GameOver(float delay);
  bool Receive(std::string_view name, float argument) override;

  void SetPlayer(int index);
  // The vehicle in use; null while there is none on the road.
  QelvPlayer* Driving() const;
  int Score() const { return score; }
  int Coins() const { return coin.Total(); }
  bool IsGameOver() const { return isGameOver; }

  Road road;
  int precreateRoads = 20;
  platform::Handle<platform::Object> cameraObject, groundObject;
  std::vector<platform::Handle<QelvPlayer>> playerObjects;
  int currentPlayer = 0;
  std::vector<float> turnDirections{0, 90};

  float gameSpeed = 1;
  int levelUpEveryScore = 500;
  float levelUpSpeedIncrease = 0.1f;
  std::vector<std::string> levelUpMessages;
  platform::Handle<platform::Object> messageObject;  // its text is the child "Base/Text"

  platform::Handle<platform::Object> gameCanvas, canvesgame, pauseCanvas, gameresultCanvas, gameisexitCanvas,
      adsCanvase;
  platform::Handle<platform::Label> label_score, label_bestscore, label_coin, youscore, youbestcoin, youcoin;
  std::string mainMenuLevelName = "MainMenu";
  platform::Clip soundLevelUp, soundGameOver;
  std::string soundSourceTag = kControllerTag;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  QelvPlayer* Vehicle() const;
  void createSection(int count);
  float NextHeading();
  void PlayLevelUpEffect();
  platform::Routine EndRun(float delay);
  void RewardResumeGame();

  float turnDirection = 0;
  size_t turnDirectionIndex = 0;
  int score = 0;
  CoinPurse coin;
  int increaseCount = 0;
  bool isPaused = false, gameStart = false, isGameOver = false;
  platform::RoutineId ending_{};
};

}  // namespace minigames::zigzag
