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

  void LoadGameScene() { Run(LoadSceneAsync("GameDrawLine")); }
  void LoadNextScene() { LoadGameScene(); }

  platform::Handle<platform::Object> _obj_result, _obj_isexit;
  platform::Handle<GameManager> _manager;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;
  void AddHappyValue();
  platform::Routine LoadSceneAsync(std::string sceneName);
};

}  // namespace minigames::GameDrawLine
