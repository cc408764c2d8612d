#pragma once

#include <string>

#include "platform/audio/speaker.h"

namespace app {

// The menu of mini-games.
class UIGames : public platform::Component {
 public:
  void SelectGames(const std::string& scene);
  // Back to the main scene, after an interstitial if one is due. The back key does the same.
  void ExitGames();

  platform::Handle<platform::Speaker> AudioSet;
  platform::Clip ClickClip;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace app
