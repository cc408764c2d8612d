/*
 * Loads a scene behind a progress bar. LoadAsynchronously only moves a target, while OnFrame walks
 * the bar towards it at a limited speed, and the scene may activate only once the bar is full.
 * Derived loaders choose the scene and add their ads around that run, with OnBarFull as the last
 * step before activation.
 */
#include "app/screens/loaders.h"

#include "app/services/ads/ads.h"
#include "app/services/ads/mobile_ads_manager.h"
#include "platform/core.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "platform/scene/scenes.h"

namespace app {

using namespace platform;

namespace {

constexpr float kFigureHeight = 50;
constexpr float kOpenAdFrom = 0.6f, kOpenAdUntil = 0.9f;

std::string ChosenWalkScene() {
  // The avatar setting is decisive, then the product, and only then the saved choice, where 0 or
  // no entry gives the first scene.
  if (Service<Settings>().Get("avatar") == "PlayerMoveController") return "FlyScene";
  if (IsSeaProduct()) return "WalkSceneSea";
  return Prefs().GetInt("Game_Walk_Scene") == 0 ? "WalkScene" : "WalkScene2";
}

}  // namespace

bool IsSeaProduct() {
  const std::string& name = Service<Settings>().Get("product_name");
  return name.find("Rurevezavazo") != std::string::npos || name.find("Dereveduzo") != std::string::npos;
}

Routine ProgressLoader::LoadAsynchronously(std::string scene) {
  ProgressBar->fill = 0;
  const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadInBackground(scene);
  load->AllowActivation(false);
  while (load->Progress() < SceneLoad::kHeldProgress) {
    _fillTarget = load->Progress();
    co_await NextFrame();
  }
  // A held load does not report being complete, so the last stretch is set by hand. The exact
  // comparison below relies on MoveTowards landing on its target.
  _fillTarget = 1;
  while (ProgressBar->fill != _fillTarget) co_await NextFrame();
  OnBarFull();
  load->AllowActivation(true);
}

void ProgressLoader::OnFrame() {
  float& fill = ProgressBar->fill;
  fill = MoveTowards(fill, _fillTarget, Time::Delta() * ProgressBarSpeed);
  // With a bar 320 wide, a fill of 0 puts the figure at x = -160, 0.5 at 0, and 1 at 160.
  if (DinoPos) DinoPos->SetLocalPosition({(fill - 0.5f) * kBarWidth, kFigureHeight, 0});
}

void LoadingSceneManager::OnStart() {
  ShowBanner();
  if (!_sceneToLoad.empty()) Run(LoadAsynchronously(_sceneToLoad));
}

void LoadingSceneManager::OnFrame() {
  ProgressLoader::OnFrame();
  MobileAdsManager* ads = MobileAdsManager::Instance;
  const bool is_due = ProgressBar->fill > kOpenAdFrom && ProgressBar->fill < kOpenAdUntil;
  if (haveShowOpen || !is_due || !ads || !ads->IsOpenAdReady()) return;
  haveShowOpen = true;
  ads->ShowOpenAd();
}

void UILoading::OnStart() { Begin(ChosenWalkScene()); }

void UILoading::Begin(std::string scene) {
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->RenderAd(AdRect, AdPosition::kTop);
  Run(LoadAsynchronously(std::move(scene)));
}

void UILoading::OnBarFull() {
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideNativeAd();
}

void UILoadingBack::OnStart() {
  Time::SetScale(1);
  Begin("OutDoor");
}

}  // namespace app
