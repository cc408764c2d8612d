/*
 * Leads a round from its start to its end. OnStart prepares the managers and calls ShowUI, at once
 * or after an advertisement; ShowUI starts the clock, and the clock calls GameOver when time runs
 * out. The panel buttons pause, resume, restart or leave, and pausing has to be undone by
 * whichever button ends it.
 */
#include "minigames/arcade/city/ui_destroy_scene.h"

#include "app/services/ads/ads.h"
#include "app/services/analytics_manager.h"
#include "app/services/player_prefs_key.h"
#include "minigames/arcade/city/area_damage.h"
#include "minigames/arcade/city/audio_manager.h"
#include "minigames/arcade/city/destructible.h"
#include "minigames/arcade/city/mission_manager.h"
#include "platform/render/environment.h"
#include "platform/scene/scenes.h"
#include "platform/ui/touch_controls.h"

namespace minigames::DestroySpace {

using namespace platform;

constexpr char kClock[] = "SetGameTime";
constexpr float kShadowDistance = 40;

void UIDestroyScene::OnStart() {
  app::Track("EnterScene:DestroyScene");
  SceneEnvironment().shadow_distance = kShadowDistance;
  Service<DestructibleManager>().Initialize();
  Service<AreaDamageManager>().Initialize();
  Service<MissionManager>().Initialize();
  // ShowUI is called directly if no advertisement is due or none is shown; otherwise the callback
  // calls it.
  const bool ad_first = app::PlayerPrefsKey::MeetAdInterval() &&
                        app::ShowInterstitialThen("DestroyScene", *this, [this] { ShowUI(); });
  if (!ad_first) ShowUI();
}

void UIDestroyScene::ShowUI() {
  CommonPanel->SetActive(true);
  Service<TouchControls>().SetEnabled(true);
  Every(kClock, 0, 1, [this] { SetGameTime(); });
}

void UIDestroyScene::SetGameTime() {
  // Zero is still displayed, and the round ends on the tick after it. Starting from 120, that is
  // the 122nd tick.
  if (GameTime < 0) {
    CancelTimer(kClock);
    return GameOver();
  }
  // The minutes get a fixed leading zero, so 75 seconds reads "01 : 15".
  TimeText->SetText(fmt::format("0{} : {:02}", GameTime / 60, GameTime % 60));
  --GameTime;
}

void UIDestroyScene::GameOver() {
  over_ = true;
  Service<TouchControls>().SetEnabled(false);
  OverPanel->SetActive(true);
}

void UIDestroyScene::PauseMenu() {
  // Resuming switches the touch controls back on, which must not happen after the end.
  if (over_) return;
  PlayOnce(ClickAudio);
  Service<TouchControls>().SetEnabled(false);
  Time::SetScale(0);
  PausePanel->SetActive(true);
  app::ShowBanner();
}

void UIDestroyScene::PauseResume() {
  PlayOnce(ClickAudio);
  Time::SetScale(1);
  PausePanel->SetActive(false);
  Service<TouchControls>().SetEnabled(true);
  app::HideBanner();
}

void UIDestroyScene::PauseExit() {
  // Undoes the stopped time and the banner of PauseMenu here, since OverExit handles neither.
  Time::SetScale(1);
  app::HideBanner();
  OverExit();
}

void UIDestroyScene::OverRestart() {
  PlayOnce(ClickAudio);
  Service<Scenes>().Load("DestroyScene");
}

void UIDestroyScene::OverExit() {
  PlayOnce(ClickAudio);
  Service<Scenes>().Load("SelectScene");
}

}  // namespace minigames::DestroySpace
