/*
 * Runs a list of apps and a pane that asks before one is opened. A click keeps the entry's index
 * in CurrentIndex and fills the pane from it, and DownLoad later opens the link of that same
 * entry.
 */
#include "app/screens/hub/ui_more_games.h"

#include "app/screens/hub/ui_out_door.h"
#include "app/services/ads/ads.h"
#include "platform/device/device.h"
#include "world/audio_controller.h"

namespace app {

using namespace platform;

namespace {

void PlayClick() {
  if (world::AudioController::Instance) world::AudioController::Instance->PlaySound("ClickButton");
}

}  // namespace

void UIMoreGames::ShowMoreApp() {
  PlayClick();
  MoreAppPanel->SetActive(true);
}

void UIMoreGames::CloseMoreApp() {
  PlayClick();
  MoreAppPanel->SetActive(false);
  if (UIOutDoor::instance) UIOutDoor::instance->ShowMainUI();
  if (IsShowAds) ShowBanner();
}

void UIMoreGames::ClickMoreAppNumber(int ButtonName) {
  PlayClick();
  if (ButtonName < 0 || ButtonName >= std::ssize(moreApp)) return;
  CurrentIndex = ButtonName;
  DownLoadPane->SetActive(true);
  DownIcon->sprite = moreApp[CurrentIndex].icon;
  DownName->SetText(moreApp[CurrentIndex].title);
}

void UIMoreGames::DownLoad() {
  CanCelDown();
  // The index is -1 until a valid entry has been clicked, and then no link is opened. CanCelDown
  // leaves it unchanged.
  if (CurrentIndex >= 0) Service<Device>().OpenLink(moreApp[CurrentIndex].link);
}

void UIMoreGames::CanCelDown() {
  PlayClick();
  DownLoadPane->SetActive(false);
}

}  // namespace app
