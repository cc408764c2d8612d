/*
 * Forwards the ad calls of screens and games to the MobileAdsManager instance, and does nothing or
 * gives false where there is none. The two functions with a `closed` callback check readiness,
 * report the show, register the callback and then show. LeaveFor hands the whole scene change to
 * the manager, or loads the scene itself without one.
 */
#include "app/services/ads/ads.h"

#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/analytics_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace app {

using namespace platform;

namespace {

constexpr float kNativeAdWidth = 1000;

MobileAdsManager* Ads() { return MobileAdsManager::Instance; }

}  // namespace

void ShowBanner(Vec2 edge) {
  if (Ads()) Ads()->ShowBannerAds(edge);
}

void HideBanner() {
  if (Ads()) Ads()->HideBannerAds();
}

void DestroyBanner() {
  if (Ads()) Ads()->DestroyBanner();
}

bool IsInterstitialReady() { return Ads() && Ads()->IsInterstitialReady(); }

bool IsRewardedAdReady() { return Ads() && Ads()->IsRewardedAdReady(); }

bool ShowInterstitialThen(const std::string& placement, const Tracked& owner, std::function<void()> closed) {
  // Tested first, so that a refusal leaves no report and no waiting callback behind.
  if (!IsInterstitialReady()) return false;
  if (!placement.empty()) TrackAd(AdAction::kShow, AdType::kInterstitial, placement);
  // Registered before the show, so that a close or a failure to show cannot come too early for it.
  if (closed) Ads()->InterstitialClosed.Once(owner, std::move(closed));
  Ads()->ShowInterstitial();
  return true;
}

bool ShowRewardedThen(const std::string& placement, const Tracked& owner, std::function<void()> closed) {
  if (!IsRewardedAdReady()) return false;
  if (!placement.empty()) TrackAd(AdAction::kShow, AdType::kRewardedVideo, placement);
  if (closed) Ads()->RewardAdClosed.Once(owner, std::move(closed));
  Ads()->ShowRewardedAd();
  return true;
}

void LeaveFor(const std::string& scene) {
  if (Ads()) return Ads()->ShowInterstitialAds(scene);
  Service<Scenes>().Load(scene);
}

void SwapBannerForNativeAd(Widget* rect) {
  if (!rect || !Ads()) return;
  Ads()->HideBannerAds();
  Ads()->RenderAd(rect, AdPosition::kBottom);
}

void SwapNativeAdForBanner(Widget* rect) {
  if (!rect || !Ads()) return;
  // Hiding keeps the loaded native ad, so a later swap can render it again without a request.
  Ads()->HideNativeAd();
  Ads()->ShowBannerAds(anchor::kBottom);
}

Widget& AddNativeAdRect(Object& parent, Vec2 edge) {
  return AddWidget(parent, "AdRect", Place::At(edge, {}, {kNativeAdWidth, kNativeAdHeight}));
}

}  // namespace app
