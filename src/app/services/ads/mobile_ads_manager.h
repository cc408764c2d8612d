#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/persistent.h"
#include "platform/services/ad_network.h"
#include "platform/services/analytics_sink.h"
#include "platform/ui/widget.h"

namespace app {

using platform::AdPosition;

// The app's one ad service, on top of the AdNetwork. Most callers want the short forms in ads.h.
class MobileAdsManager : public platform::Persistent<MobileAdsManager> {
 public:
  // The ad units, and a device that only ever gets test ads.
  std::string BannerId, InterstitalId, RewardAdId, NativeAdId, OpenAdId;
  std::string TestDeviceId;

  // False on the few dates without ads.
  static bool IsCanRequestAds();
  // Whether requests are tagged as made for a child.
  static bool IsCanRequestChild();

  // Full-screen ads. The two events come after the next ad has been requested, and also when an ad that
  // was ready failed to show: subscribe with Once just before showing.
  platform::Event<> InterstitialClosed;
  platform::Event<> RewardAdClosed;  // Whether or not the reward was earned.
  bool IsRewardFinished = false;

  bool IsInterstitialReady() const;
  // With none ready it requests one, and no event follows.
  void ShowInterstitial();
  // Loads `nextScene`, unless that is empty, after a paced interstitial if one is due.
  void ShowInterstitialAds(const std::string& nextScene);
  void RequestInterstitial();

  bool IsRewardedAdReady() const;
  bool IsCanShowReward() const { return IsRewardedAdReady(); }
  // With none ready it only logs.
  void ShowRewardedAd();
  void RequestRewardedAd();
  // A handler for RewardAdClosed that goes on to the scene last given to ShowInterstitialAds.
  void OnRewardAdClosed();

  bool IsOpenAdReady() const;
  // With none ready, or one that has expired, it requests one.
  void ShowOpenAd();

  // Banners. `anchor` is anchor::kTop or anchor::kBottom; any other is ignored. Until the network's banner
  // has loaded, the cross-promotion banner stands in its place.
  enum : int { kNoBanner, kTopBanner, kBottomBanner };
  void ShowBannerAds(platform::Vec2 anchor);
  void HideBannerAds();
  void DestroyBanner();
  // Which banner is wanted; the top one if both are.
  int BannerState() const;

  // Falls back on the plain bottom banner.
  void ShowCollapsibleBannerAds();
  void RequestBannerDownCollapsible();
  platform::Event<bool> CollapsibleBannerStateChanged;  // True when it has expanded.

  // The native ad. RenderAd shows it in the size of the widget, at that edge of the screen; with none loaded
  // it requests one.
  void RequestNativeAd();
  void RenderAd(platform::Widget* adPlacementTarget, AdPosition position);
  void ShowNativeAd();
  void HideNativeAd();
  void DestroyAd();

 private:
  // Set from a request until the kind's own rule clears it, or it goes stale.
  using LoadingMark = std::optional<float>;

  // The interstitial or the rewarded ad.
  struct Break {
    std::shared_ptr<platform::FullScreenAd> ad;
    LoadingMark loading;

    bool CanShow() const { return ad && ad->CanShow(); }
  };
  struct BreakKind;
  static const BreakKind kInterstitial, kRewarded;

  struct BannerEdge {
    AdPosition position;
    const char* placement;
    bool wanted = false;
    bool loaded = false;
    std::shared_ptr<platform::BannerView> view;
  };

  struct Collapsible {
    bool wanted = false;
    bool loaded = false;
    bool loading = false;
    bool expanded = false;
    std::shared_ptr<platform::BannerView> view;
  };

  void OnCreate() override;
  void OnInitialized(bool has_status);
  void OnAppStateChanged(bool in_background);

  bool MayRequest() const { return AdsInitComplete && IsCanRequestAds(); }
  // The guard of every request but the banners'. When it lets one through, it sets the mark.
  bool BeginRequest(LoadingMark& mark, const char* refusal, const char* announcement);
  void LogOn(platform::Event<>& event, std::string line);

  void Request(const BreakKind& kind);
  void OnLoaded(const BreakKind& kind, platform::AdLoad<platform::FullScreenAd> load);
  void OnClosed(const BreakKind& kind);
  void LoadNextScene();

  void RequestOpenAd();
  void OnOpenAdLoaded(platform::AdLoad<platform::FullScreenAd> load);
  void OnNativeAdLoaded(platform::AdLoad<platform::NativeAd> load);
  // What the app-open and the native ad log alike. The first gives whether there is an ad.
  static bool LogLoad(std::string_view name, bool has_ad, const std::optional<std::string>& error);
  void LogEvents(std::string_view name, platform::Ad& ad);

  void RequestBanner(BannerEdge& edge);
  void OnBannerLoaded(BannerEdge& edge);
  platform::Routine MeasureBanner(std::weak_ptr<platform::BannerView> view);
  void SetExpanded(bool expanded);

  bool AdsInitComplete = false;
  Break interstitial_, rewarded_;
  std::string NextSceneName;

  std::shared_ptr<platform::FullScreenAd> openAd;
  LoadingMark open_ad_loading_;
  int64_t _expireTime = 0;  // In seconds of the local calendar.
  bool canShowOpenAd = false;

  BannerEdge top_{AdPosition::kTop, "BannerTop"};
  BannerEdge bottom_{AdPosition::kBottom, "BannerLower"};
  Collapsible collapsible_;

  std::shared_ptr<platform::NativeAd> _nativeOverlayAd;
  LoadingMark native_loading_;
};

}  // namespace app
