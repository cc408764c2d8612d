#pragma once

#include "platform/core.h"
#include "platform/ui/label.h"

namespace minigames::GameJump {

// The hopping game's panels. The run's coins are credited on restarting and on leaving.
class UIManager : public platform::Component {
 public:
  void HandlePlayButton();
  void GameMainClose();
  void GameMainRestart();
  void ExitLittleGame();
  void BackTOSelectGameScene() { ExitLittleGame(); }

  void ShowLoading() { ShowOnly(nullptr); }
  void FinishLoading() { ShowButtons(); }
  void ShowButtons() { ShowOnly(panelpause); }
  void ShowGameOver();

  platform::Handle<platform::Label> score, bestScore, gold;
  platform::Handle<platform::Label> youscore, youcoin, youbestscore;
  platform::Handle<platform::Object> panelpause;  // the start panel
  platform::Handle<platform::Object> panelmain, panelgameover;

 private:
  void OnStart() override;
  void OnFrame() override;
  void ShowOnly(const platform::Object* panel);
  void EarnCoin();

  bool hasCheckedGameOver = false;
};

}  // namespace minigames::GameJump
