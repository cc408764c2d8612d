#pragma once

#include "minigames/puzzles/draw_line/game_manager.h"

namespace minigames::GameDrawLine {

// The way from level to level, and out of the game. The run's coins are paid on leaving.
class UIEvents : public platform::Component {
 public:
  static inline platform::Handle<UIEvents> instance;

  // Also the back key.
  void ButtonIsExitGame();
  void ButtonYes();
  void ButtonNo();
  void ExitLittleGame();
  void BackTOSelectGameScene() { ExitLittleGame(); }

  void LoadGameScene() { Run(LoadSceneAsync("GameDrawLine", 0)); }
  void LoadNextScene() { Run(LoadSceneAsync("GameDrawLine", celebration_seconds)); }

  platform::Handle<platform::Object> _obj_result, _obj_isexit;
  platform::Handle<GameManager> _manager;
  // How long a solved board stays on show while the next one loads.
  float celebration_seconds = 0;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;
  void AddHappyValue();
  platform::Routine LoadSceneAsync(std::string sceneName, float hold_seconds);
};

}  // namespace minigames::GameDrawLine
