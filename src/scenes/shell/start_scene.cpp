/*
 * Builds the first scene: it settles the language, creates the service objects for analytics, ads,
 * cross-promotion and the loading mask, and then shows a splash picture with the start screen,
 * which is told to go on to "Loader". The splash and the loading mask share one picture, an egg
 * that rocks for as long as it is shown.
 */
#include "app/screens/hub/ui_language.h"
#include "app/screens/start_screen.h"
#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/analytics_manager.h"
#include "app/services/loading_mask.h"
#include "platform/animation/tween.h"
#include "platform/core.h"
#include "platform/device/settings.h"
#include "platform/ui/theme.h"
#include "scenes/outdoor/chat_builder.h"
#include "scenes/shell/cross_promotion.h"
#include "scenes/shell/shell_scenes.h"

namespace scenes {

using namespace platform;

namespace {

// Over every screen and the banners, and under a full-screen ad.
constexpr int kMaskOrder = 9000;

void AddAdService() {
  const Settings& settings = Service<Settings>();
  auto& ads = NewObject("MobileAdsManager").Add<app::MobileAdsManager>();
  ads.BannerId = settings.Get("banner_ad_id");
  ads.InterstitalId = settings.Get("interstitial_ad_id");
  ads.RewardAdId = settings.Get("rewarded_ad_id");
  ads.NativeAdId = settings.Get("native_ad_id");
  ads.OpenAdId = settings.Get("open_ad_id");
  ads.TestDeviceId = settings.Get("ad_test_device");
}

// An egg that rocks among the hills.
Object& AddWaitingPicture(Object& canvas, std::string name) {
  constexpr float kRockDegrees = 12;
  Object& scenery = theme::Scenery(canvas, std::move(name));
  // The picture takes the touches, so that nothing beneath it can be pressed while it covers the
  // screen.
  scenery.Get<Widget>()->blocks_pointer = true;
  AddWidget(scenery, "Shadow", Place::At(anchor::kBottom, {0, 165}, {300, 70}))
      .object()
      .Add<Plate>(Rgb(0x2F7A2A, 0.35f), Plate::Style{.radius = Plate::kRound});
  // The pivot lies 15% up the egg, 78 of its 520 units, so it rocks on its base rather than
  // spinning about its middle.
  const Place standing{anchor::kBottom, anchor::kBottom, {0.5f, 0.15f}, {0, 240}, Vec2(520)};
  Object& egg = theme::Illustration(scenery, "Egg", standing, Icon("egg")).object();
  // This is one end of the swing and the tween's target is the other. Each way takes 0.35 seconds,
  // so a full rock takes 0.7.
  egg.SetLocalRotation(Euler(0, 0, -kRockDegrees));
  TweenLocalRotation(egg, Euler(0, 0, kRockDegrees), 0.35f)
      .Easing(Ease::kSmooth)
      .Loops(Tween::kForever, Tween::Loop::kBackAndForth)
      .Unscaled();
  return scenery;
}

void AddLoadingMask() {
  Object& canvas = NewCanvas("LoadingMask", kMaskOrder);
  // Only the panel starts inactive. The component sits on the canvas, which stays active, and
  // holds the panel to be shown.
  canvas.Add<app::LoadingMask>().MaskPanel = AddWaitingPicture(canvas, "MaskPanel").SetActive(false);
}

}  // namespace

void BuildStart() {
  // Decided here already, so that the loader speaks the language too.
  app::UILanguage::CheckLanguageSupported();

  NewObject("AnalyticsManager").Add<app::AnalyticsManager>();
  AddAdService();
  AddCrossPromotion();
  AddLoadingMask();
  AddMemory();

  Object& canvas = NewCanvas();
  AddWaitingPicture(canvas, "Splash");
  canvas.Add<app::StartScreen>().FirstLevel = "Loader";
}

}  // namespace scenes
