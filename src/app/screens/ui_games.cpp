/*
 * Runs the menu of small games. Choosing a game and leaving both hide the banner and play the
 * click before the scene changes, and the escape key does the same as leaving.
 */
#include "app/screens/ui_games.h"

#include "app/services/ads/ads.h"
#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/analytics_manager.h"
#include "app/services/loading_mask.h"
#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"

namespace app {

using namespace platform;

void UIGames::OnStart() {
  ShowBanner();
  Time::SetScale(1);
  Track("EnterScene:GamesScene");
}

void UIGames::OnFrame() {
  if (Service<Input>().KeyPressed(Key::kEscape)) ExitGames();
}

void UIGames::SelectGames(const std::string& scene) {
  HideBanner();
  AudioSet->PlayOneShot(ClickClip);
  Track("EnterScene:SmallGame:" + scene);
  // A refused load would never take the overlay down again.
  if (!Service<Scenes>().LoadInBackground(scene)->IsDone()) ShowLoadingMask();
}

void UIGames::ExitGames() {
  HideBanner();
  AudioSet->PlayOneShot(ClickClip);
  // The mask is raised here only when there is no ads manager.
  if (!MobileAdsManager::Instance) ShowLoadingMask();
  LeaveFor("OutDoor");
}

}  // namespace app
