/*
 * Handles leaving the game and loading its scene again. Going back first asks, a yes opens the
 * result panel, and going back from there pays the coins and leaves. The manager's is_rune is
 * false while the question is open, and only a no sets it again.
 */
#include "minigames/puzzles/draw_line/ui_events.h"

#include "app/services/ads/ads.h"
#include "app/services/player_prefs_key.h"
#include "minigames/common/leave.h"
#include "minigames/common/little_game_data.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"

namespace minigames::GameDrawLine {

using namespace platform;

void UIEvents::OnStart() { app::ShowBanner(); }

void UIEvents::OnFrame() {
  if (Service<Input>().KeyPressed(Key::kEscape)) ButtonIsExitGame();
}

void UIEvents::ButtonIsExitGame() {
  if (_obj_result->IsActive()) return ExitLittleGame();
  _manager->is_rune = false;
  _obj_isexit->SetActive(true);
}

void UIEvents::ButtonYes() {
  // A yes does not leave yet: with the result panel active, the next ButtonIsExitGame goes
  // straight to ExitLittleGame.
  _obj_isexit->SetActive(false);
  _obj_result->SetActive(true);
}

void UIEvents::ButtonNo() {
  _manager->is_rune = true;
  _obj_isexit->SetActive(false);
}

void UIEvents::ExitLittleGame() {
  AddHappyValue();
  // The exchange sets the run's coins to 0 as they are paid, so a second call would not pay them
  // twice.
  app::PlayerPrefsKey::AddGameCoins(std::exchange(Service<GameDrawLineData>().Current_Coin, 0));
  LeaveGame();
}

void UIEvents::AddHappyValue() { Service<LittleGameData>().Game_Start_Time = Time::Now(); }

Routine UIEvents::LoadSceneAsync(std::string sceneName) {
  if (sceneName.empty()) co_return;
  const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadInBackground(sceneName);
  while (!load->IsDone()) co_await NextFrame();
}

}  // namespace minigames::GameDrawLine
