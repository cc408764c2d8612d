/*
 * Runs the HUD of a walk and the sequence from death to revival. Game events update bars, buttons
 * and coins; the game-over event disables the controls, clears the panels and, after a delay,
 * leads through a possible ad to the game-over panel. From there coins or a rewarded ad lead to
 * ContinueGame, which revives the avatar and calls InitData to restore the normal state. The
 * no-coin panel stops time, so the ways out of it set the time scale back to 1.
 */
#include "world/hud/ui_walk_scene.h"

#include "app/services/ads/ads.h"
#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/analytics_manager.h"
#include "app/services/player_prefs_key.h"
#include "app/services/promo/quenra_ad_ui_manager.h"
#include "app/services/sharing.h"
#include "platform/device/screen.h"
#include "platform/device/translations.h"
#include "platform/input/input.h"
#include "platform/render/environment.h"
#include "platform/scene/scenes.h"
#include "platform/ui/touch_controls.h"
#include "world/creature.h"
#include "world/effect_pool.h"
#include "world/flying/player_move_controller.h"
#include "world/scene_sound.h"
#include "world/walk_events.h"

namespace world {

using namespace platform;
using app::PlayerPrefsKey;

namespace {

constexpr char kDeathPlacement[] = "Walk Exit";
constexpr float kDiedSeconds = 2;
constexpr float kShadowDistance = 60;

void Click() { PlaySceneSound("ClickButton"); }

// A scene leaves out the parts that it has no use for.
void SetShown(Object* part, bool shown) {
  if (part) part->SetActive(shown);
}

// An empty template spawns nothing. Otherwise the pool gets the effect back after the given
// seconds, so callers need not keep it.
void PlayFor(const Template& effect, Vec3 position, float seconds) {
  Pool& pool = SharedEffectPool();
  if (effect) pool.Return(pool.Spawn(effect, position), seconds);
}

void LeaveForMainScene() {
  Service<Screen>().may_rotate = false;
  Service<Scenes>().Load("LoadingSceneBack");
}

}  // namespace

void UIWalkScene::OnCreate() {
  Instance = this;
  WalkEvents& events = Service<WalkEvents>();
  events.data_changed.Subscribe(*this, std::bind_front(&UIWalkScene::UpdateData, this));
  events.water_in_reach.Subscribe(*this, [this](bool state) { SetWaterState(state); });
  events.food_in_reach.Subscribe(*this, [this](bool state) { SetFoodState(state); });
  events.game_over.Subscribe(*this, [this] { GameOver(); });
}

void UIWalkScene::OnEnable() {
  // Listening ends in OnDisable. Coins that change in between are not passed on, but InitData
  // reads the current number anew.
  PlayerPrefsKey::Current().CoinChange.Subscribe(*this, [this](int coins) { SetCoin(coins); });
}

void UIWalkScene::OnDisable() { PlayerPrefsKey::Current().CoinChange.Unsubscribe(*this); }

void UIWalkScene::OnStart() {
  Service<Screen>().keep_awake = true;
  SceneEnvironment().shadow_distance = kShadowDistance;
  for (Creature* creature : FindAll<Creature>()) {
    // A creature assigned beforehand wins; otherwise the first one found with IsPlayer is kept.
    // None at all is allowed, and ContinueGame then turns to the flyer.
    if (!playerCreature && creature->IsPlayer) playerCreature = creature;
  }
  InitData();
  app::Track("EnterScene:" + Service<Scenes>().CurrentName());
}

void UIWalkScene::OnFrame() {
  if (!Service<Input>().KeyPressed(Key::kEscape) || !NoCoinPanel->IsActive()) return;
  // This comes before leaving because hiding the no-coin panel also starts time again, which its
  // showing had stopped.
  HidePanel("NoCoinPanel");
  LeaveForMainScene();
}

// Runs at the start and after every revival, so it has to undo what GameOver did to the controls
// and the common panel, and any stop of time.
void UIWalkScene::InitData() {
  SetCoin(PlayerPrefsKey::GetGameCoins());
  Time::SetScale(1);
  Service<TouchControls>().SetEnabled(true);
  SetShown(CommmonPanel, true);
  if (app::MobileAdsManager::Instance && !app::IsInterstitialReady()) {
    app::MobileAdsManager::Instance->RequestInterstitial();
  }
}

void UIWalkScene::UpdateData(std::string_view dataName, float currentValue, float maxValue) {
  if (dataName == "Level")
    return PlayerLevel->SetText(fmt::format("{} {}", Translate("Level"), currentValue));
  Plate* bar = dataName == "Health"     ? PlayerHealth.Get()
               : dataName == "LevelExp" ? PlayerExp.Get()
               : dataName == "Water"    ? PlayerWater.Get()
                                        : nullptr;
  // The fill is a share of the maximum: water at 30 of 120 gives 0.25. A name that matches none of
  // the bars changes nothing.
  if (bar) bar->fill = InverseLerp(0, maxValue, currentValue);
}

void UIWalkScene::SetWaterState(bool state) { SetShown(WaterButton, state); }
void UIWalkScene::SetFoodState(bool state) { SetShown(FoodButton, state); }
void UIWalkScene::SetCoin(int coinNumber) { CoinText->SetText(std::to_string(coinNumber)); }
void UIWalkScene::SpawnCollectEffect(Vec3 pos) { PlayFor(CollectEffect, pos, 3); }
void UIWalkScene::SpawnTriggerEffect(Vec3 pos) { PlayFor(SpawnEffect, pos, 5); }
void UIWalkScene::PlayDeadSound() { PlaySceneSound(DeadSound); }

void UIWalkScene::GameOver() {
  Service<TouchControls>().SetEnabled(false);
  SetShown(CommmonPanel, false);
  // Clearing has to come before the died panel is shown, since it switches off active children
  // with "Panel" in their names.
  ClearPanels();
  SetShown(DiedPanel, true);
  After("DelayOver", kDiedSeconds, [this] { DelayOver(); });
}

void UIWalkScene::ClearPanels() {
  for (Object* child : object().Children()) {
    const std::string& name = child->Name();
    if (!child->IsActive() || name.find("Panel") == name.npos) continue;
    // The quest panel itself stays active and loses just its content, which ContinueGame shows
    // again through ShowQuest.
    if (name.find("Quest_HUD_Panel") != name.npos) {
      ShowQuest(false);
    } else if (name == "Panel_Weather") {
      // Only the pages inside are closed; the object that holds them stays active.
      for (Object* page : child->Children()) page->SetActive(false);
      // The weather page's ad would otherwise stay over the controls.
      if (app::MobileAdsManager::Instance) app::MobileAdsManager::Instance->HideNativeAd();
    } else {
      child->SetActive(false);
      if (child == ExitPanel.Get()) app::HideBanner();  // likewise
    }
  }
}

void UIWalkScene::ShowQuest(bool shown) {
  if (QuestHudPanel) SetShown(QuestHudPanel->Child("Content Panel"), shown);
}

// When the ad interval has passed, an interstitial is tried first and a cross-promotion ad second.
// Whichever is shown opens the game-over panel when it closes. If the interval has not passed or
// neither ad can be shown, the panel opens at once, so the player isn't left on the died panel.
void UIWalkScene::DelayOver() {
  if (PlayerPrefsKey::MeetAdInterval()) {
    const auto go_on = [this] { ShowGameOverPanel(); };
    if (app::ShowInterstitialThen(kDeathPlacement, *this, go_on)) return;
    if (app::QuenraAdUIManager* promo = app::QuenraAdUIManager::Instance;
        promo && promo->IsFullscreenAdReady()) {
      app::TrackAd(AdAction::kShow, AdType::kInterstitial, kDeathPlacement, app::kCrossPromotion);
      // The handler is attached before the ad opens, so its closing can't be missed, and Once
      // keeps it from running again for a later ad.
      promo->FullscreenAdClosed.Once(*this, go_on);
      return promo->ShowFullscreenAd();
    }
  }
  ShowGameOverPanel();
}

void UIWalkScene::ShowGameOverPanel() {
  SetShown(DiedPanel, false);
  SetShown(GameOverPanel, true);
}

void UIWalkScene::BuyContinue() {
  // Having exactly the price is enough. With less, the game-over panel makes way for the no-coin
  // panel and no coins are taken.
  if (PlayerPrefsKey::GetGameCoins() < PlayerPrefsKey::RestartCoin) {
    Click();
    SetShown(GameOverPanel, false);
    return ShowPanel("NoCoinPanel");
  }
  PlayerPrefsKey::AddGameCoins(-PlayerPrefsKey::RestartCoin);
  ContinueGame();
}

void UIWalkScene::WatchAdsToContinue() {
  Click();
  app::ShowRewardedThen("WalkContinue", *this, [this] {
    // The offer may have been taken while time stood still, so this sets the time scale back to 1
    // before the revival.
    HidePanel("NoCoinPanel");
    ContinueGame();
  });
}

void UIWalkScene::ContinueGame() {
  Click();
  SetShown(GameOverPanel, false);
  PlaySceneSound("Revival");
  if (playerCreature) {
    playerCreature->RevivalPlayer();
  } else if (auto* flyer = Player::player ? Player::player->Get<PlayerMoveController>() : nullptr) {
    flyer->RevivalPlayer();
  }
  // InitData brings back the common panel but not the quest content, which needs its own call.
  ShowQuest(true);
  InitData();
}

void UIWalkScene::ShowPanel(std::string_view PanelName) {
  PlaySceneSound("PanelShow");
  if (PanelName == "NoCoinPanel") {
    Time::SetScale(0);
    SetShown(NoCoinPanel, true);
  } else if (PanelName == "MorePanel") {
    SetShown(MorePanel, true);
  } else if (PanelName == "RatePanel" && !PlayerPrefsKey::HaveRate()) {
    // Marked when the panel is shown, not when the user rates, so closing it unanswered also
    // counts.
    PlayerPrefsKey::SetHaveRate();
    SetShown(RatePanel, true);
  }
}

void UIWalkScene::HidePanel(std::string_view PanelName) {
  PlaySceneSound("PanelHide");
  if (PanelName == "NoCoinPanel") {
    Time::SetScale(1);
    SetShown(NoCoinPanel, false);
  } else if (PanelName == "MorePanel") {
    SetShown(MorePanel, false);
  } else if (PanelName == "RatePanel") {
    SetShown(RatePanel, false);
  }
}

void UIWalkScene::ShowExitPanel() {
  Click();
  SetShown(ExitPanel, true);
  app::ShowBanner();
}

void UIWalkScene::HideExitPanel() {
  Click();
  SetShown(ExitPanel, false);
  app::HideBanner();
}

void UIWalkScene::Share() {
  Click();
  HidePanel("RatePanel");
  app::ShareApp();
}

void UIWalkScene::Rate() {
  Click();
  HidePanel("RatePanel");
  app::RateApp();
}

void UIWalkScene::GoZorithScene() {
  Time::SetScale(1);
  Click();
  app::HideBanner();
  LeaveForMainScene();
}

void UIWalkScene::Exit() {
  // Time may be standing still under the no-coin panel.
  Time::SetScale(1);
  app::DestroyBanner();
  Engine::Current().Quit();
}

}  // namespace world
