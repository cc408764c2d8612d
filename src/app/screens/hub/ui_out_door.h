#pragma once

#include <string>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace companion {
class PlayerAniController;
}
namespace world {
class UIWeather;
}

namespace app {

class ScreenShotControl;

// The hub of the main scene: its buttons, the panels that open over them, and the ways to other scenes.
class UIOutDoor : public platform::Component {
 public:
  static inline platform::Handle<UIOutDoor> instance;

  void ShowMainUI();
  void HideMainUI();
  // Asks the pet for a big action, from 1 to 5.
  void ClickPlayerAni(int actionName);

  // "MorePanel", "RatePanel", "ExitPanel", "SelectPanel" or "FeedbackPanel"; any other name does nothing.
  void ShowPanel(std::string_view PanelName);
  void HidePanel(std::string_view PanelName);

  // The pet has no energy left, and an ad refills it.
  void ShowTiredPanel();
  void HideTiredPanel() { TiredPanel->SetActive(false); }
  void WatchTiredAds();
  // Pause and resume the chat.
  void StopRecord();
  void StartRecord();

  void Share();
  void Rate();
  void SmallGames();
  void GoDestroyModel();
  void Exit();
  // Posts the text to the maker. A failure is only logged.
  void FeedBack(const std::string& content);

  platform::Handle<platform::Object> MainPanel;  // Has an animator with the triggers "Show" and "Hide".
  platform::Handle<platform::Object> MoreAppPanel, RatePanel, ExitPanel, SelectPanel, FeedbackPanel,
      TiredPanel;
  platform::Handle<companion::PlayerAniController> playerSet;  // These two are found in the scene when unset.
  platform::Handle<ScreenShotControl> ScreenShot;
  platform::Handle<world::UIWeather> WeatherControl;  // May be absent.
  std::string FeedBackUrl;

 private:
  struct PanelRule;
  static const PanelRule kPanels[5];
  static const PanelRule* RuleFor(std::string_view name);

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override;
  void OnBackKey();
  void ShowWalkChoice();
  void TiredCall();
  void TiredRewardCall();
  void Refill(int first_time, int later);
  platform::Routine PostFeedback(std::string json);
};

}  // namespace app
