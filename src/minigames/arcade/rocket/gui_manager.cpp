/*
 * Connects the rocket's panels, labels and buttons to the ship and the clock. ShowPause stops
 * time; Pause::Cancel starts it again, while Pause::Exit saves the score and goes to the end
 * panel.
 */
#include "minigames/arcade/rocket/gui_manager.h"

#include "app/services/ads/ads.h"
#include "minigames/arcade/rocket/economy.h"
#include "minigames/arcade/rocket/ship_controller.h"
#include "minigames/common/hud.h"
#include "minigames/common/leave.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"

namespace minigames::rocket {

using namespace platform;

void GUIManager::OnStart() { app::ShowBanner(); }

void GUIManager::OnFrame() {
  if (Service<Input>().KeyPressed(Key::kEscape)) Service<Scenes>().Load("Games");
}

void GUIManager::UpdateHUD() {
  totalHeightHUDLabel->SetText(HeightText(ship->currentHeight));
  // A share of the tank: 30 of 120 fills a quarter of the bar.
  gasBar->fillAmount = ship->currentGas / ship->totalGas;
}

void GUIManager::ShowPause() {
  Time::SetScale(0);
  PausePanel->Show();
}

void GUIManager::ShowWinGame() {
  // A win uses the same end panel as a loss; listeners to won are told once it is up.
  ShowGameOver();
  won.Raise();
}

void GUIManager::TotalScoreWin(const std::string& text) {
  current_score->SetText(text);
  ShowNumber(current_coin, ship->Reward());
}

void Pause::Cancel() {
  gui->PausePanel->Hide();
  Time::SetScale(1);
}

void Pause::Exit() {
  gui->PausePanel->Hide();
  if (gui->ship) gui->ship->SaveScore();
  gui->ShowGameOver();
}

void ButtonLoadScene::LoadScene() { LeaveGame(); }

void ButtonLoadScene::Restart() {
  // Clears FM and PM, but leaves Energy as it was.
  Economy::Instance().ResetFM();
  ReloadScene();
}

}  // namespace minigames::rocket
