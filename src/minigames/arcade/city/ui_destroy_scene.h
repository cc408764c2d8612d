#pragma once

#include "platform/audio/clip.h"
#include "platform/core.h"
#include "platform/ui/label.h"

namespace minigames::DestroySpace {

// Runs one round of city smash: its start, the clock, the pause and the end.
class UIDestroyScene : public platform::Component {
 public:
  // Ignored once the round is over.
  void PauseMenu();
  void PauseResume();
  void PauseExit();
  void OverRestart();
  void OverExit();

  platform::Handle<platform::Object> CommonPanel, PausePanel, OverPanel;
  platform::Handle<platform::Label> TimeText;
  platform::Clip ClickAudio;
  int GameTime = 120;  // seconds left

 private:
  void OnStart() override;
  void ShowUI();
  void SetGameTime();
  void GameOver();

  bool over_ = false;
};

}  // namespace minigames::DestroySpace
