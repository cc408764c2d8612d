#pragma once

#include "minigames/arcade/rocket/screens.h"

namespace minigames::rocket {

class ShipController;

// The rocket's HUD and panels. By itself it shows the banner and answers the back key, which is all that
// block tapping asks of it.
class GUIManager : public platform::Component {
 public:
  platform::Handle<ShipController> ship;
  platform::Handle<platform::Label> totalHeightHUDLabel;
  platform::Handle<UIFillBarControl> gasBar;
  platform::Handle<UIScreenDisplay> gameOverPanel, tapAnywherePanel, adsPanel, PausePanel;
  // The texts of the end panel.
  platform::Handle<platform::Label> current_score, best_score, current_coin;

  platform::Event<> won;

  void UpdateHUD();
  void HideTapAnywhere() { tapAnywherePanel->Hide(); }
  void ShowAds() { adsPanel->Show(); }
  void HideAds() { adsPanel->Hide(); }
  void ShowPause();
  void ShowGameOver() { gameOverPanel->Show(); }
  void HideGameOver() { gameOverPanel->Hide(); }
  void ShowWinGame();

  void TotalScoreGameOver(const std::string& text) { current_score->SetText(text); }
  // Also shows what the run pays.
  void TotalScoreWin(const std::string& text);
  void BestScore(const std::string& text) { best_score->SetText(text); }

  // News for which these screens have no place.
  void SetGasPercent(float) {}
  void ShowTutorial() {}
  void ShowEconomy() {}
  void BestScoreWin(const std::string&) {}

 private:
  void OnStart() override;
  void OnFrame() override;
};

// The buttons of the pause panel.
class Pause : public platform::Component {
 public:
  platform::Handle<GUIManager> gui;

  void Cancel();
  // Ends the run and shows the end panel; time stays stopped.
  void Exit();
};

// The buttons of the end panel.
class ButtonLoadScene : public platform::Component {
 public:
  // Back to the games menu.
  void LoadScene();
  // Empties the wallet too.
  void Restart();
};

}  // namespace minigames::rocket
