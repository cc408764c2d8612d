/*
 * Switches the hopping game between its start, play and result panels, and refreshes the counters
 * from the score and coin managers on each frame. Once the game manager reports game over, the
 * result panel follows a second later. Restarting and leaving both hand over the run's coins
 * first.
 */
#include "minigames/puzzles/jump/ui_manager.h"

#include "app/services/ads/ads.h"
#include "app/services/player_prefs_key.h"
#include "minigames/common/hud.h"
#include "minigames/common/leave.h"
#include "minigames/puzzles/jump/game_jump_manager.h"
#include "minigames/puzzles/jump/tovma/counters.h"

namespace minigames::GameJump {

using namespace platform;

namespace {

constexpr float kSecondsBeforeResult = 1;
constexpr float kSecondsBeforeRestart = 0.2f;

void ShowCounters(Label* score, Label* coins, Label* best) {
  ShowNumber(score, Tovma::ScoreManager::Instance->Score());
  ShowNumber(coins, Tovma::CoinManager::Instance->Coins());
  ShowNumber(best, Tovma::ScoreManager::Instance->HighScore());
}

}  // namespace

void UIManager::OnStart() {
  Service<SharedState>().firstLoad = true;
  app::ShowBanner(anchor::kTop);
}

void UIManager::OnFrame() {
  ShowCounters(score, gold, bestScore);
  // The exchange sets the flag on the first frame that sees game over, so the delayed call is
  // queued once, however long gameOver stays set.
  if (GameJumpManager::Instance->gameOver && !std::exchange(hasCheckedGameOver, true))
    After("ShowGameOver", kSecondsBeforeResult, [this] { ShowGameOver(); });
}

void UIManager::ShowOnly(const Object* panel) {
  // A null panel equals none of the three, so it hides them all, as ShowLoading needs.
  for (Object* each : {panelpause, panelmain, panelgameover}) each->SetActive(each == panel);
}

void UIManager::HandlePlayButton() {
  ShowOnly(panelmain);
  Service<SharedState>().firstLoad = false;
}

void UIManager::ShowGameOver() {
  ShowOnly(panelgameover);
  ShowCounters(youscore, youcoin, youbestscore);
}

void UIManager::GameMainClose() { GameJumpManager::Instance->SetGameOver(); }

void UIManager::GameMainRestart() {
  EarnCoin();
  After("Restart", kSecondsBeforeRestart, ReloadScene);
}

void UIManager::ExitLittleGame() {
  EarnCoin();
  LeaveGame();
}

void UIManager::EarnCoin() {
  app::PlayerPrefsKey::AddGameCoins(Tovma::CoinManager::Instance->Coins());
  // Emptied only after the credit has read it, so that a second tap during the restart delay adds
  // nothing more.
  Tovma::CoinManager::Instance->Reset();
}

}  // namespace minigames::GameJump
