/*
 * Passes the app's events to the AnalyticsSink once it has started, and drops them before that or
 * if the start fails. An ad event is sent on as itself and again as a design event, with a third,
 * numbered event for counted shows. The free functions at the end spare callers the test for a
 * manager.
 */
#include "app/services/analytics_manager.h"

#include "platform/core.h"

namespace app {

using namespace platform;

namespace {

// The numbered events of a launch run from 1 to 101.
constexpr int kCountedAds = 101;

std::string_view NameOf(AdType type) {
  switch (type) {
    case AdType::kVideo:
      return "Video";
    case AdType::kRewardedVideo:
      return "RewardedVideo";
    case AdType::kInterstitial:
      return "Interstitial";
    case AdType::kBanner:
      return "Banner";
    default:
      return "Undefined";
  }
}

}  // namespace

void AnalyticsManager::OnCreate() { KeepFirstInstance(); }

void AnalyticsManager::OnStart() {
  AnalyticsSink* sink = Engine::Find<AnalyticsSink>();
  // Leaves isInitialized false, so the tracking methods return before they ask for the missing
  // sink.
  if (!sink) return OnStarted(false);
  sink->SetAdvertisingIdTracking(false);
  sink->Start(*this, [this](bool success) { OnStarted(success); });
}

void AnalyticsManager::OnStarted(bool success) {
  // Set before StartGame is tracked, which would otherwise be dropped. After a failed start it is
  // dropped by the same test.
  isInitialized = success;
  Log(LogLevel::kInfo, success ? "Initialization completed!" : "Initialization failed!");
  TrackEventDesign("StartGame");
}

void AnalyticsManager::TrackEventDesign(Text eventName, int eventValue) {
  if (!isInitialized) return;
  // kNoValue is -1, so an actual value of -1 is sent as no value.
  Service<AnalyticsSink>().DesignEvent(eventName,
                                       eventValue == kNoValue ? std::nullopt : std::optional(eventValue));
}

void AnalyticsManager::TrackEventAds(AdAction adAction, AdType adType, Text sdkName, Text description) {
  if (!isInitialized) return;
  Service<AnalyticsSink>().AdEvent(adAction, adType, sdkName, description);
  const bool is_show = adAction == AdAction::kShow;
  // An interstitial shown at placement "Menu" gives "Ads:Show:Interstitial:Admob:Menu".
  TrackEventDesign(
      fmt::format("Ads:{}:{}:{}:{}", is_show ? "Show" : "Click", NameOf(adType), sdkName, description));
  // Clicks and plain banners are not numbered.
  if (!is_show || adType == AdType::kBanner || adsCount >= kCountedAds) return;
  ++adsCount;
  // The first such show at "Menu" gives "AdsCount:Show:Interstitial:1:Menu", with the clock
  // reading cut to a whole number as its value.
  TrackEventDesign(fmt::format("AdsCount:Show:{}:{}:{}", NameOf(adType), adsCount, description),
                   static_cast<int>(Time::RealNow()));
}

void AnalyticsManager::TrackEventProgression(ProgressionStatus progressionState, Text progression01,
                                             Text progression02, Text progression03, int score) {
  if (!isInitialized) return;
  Service<AnalyticsSink>().ProgressionEvent(progressionState, progression01, progression02, progression03,
                                            score);
}

void AnalyticsManager::TrackEventBusiness(Text cartType, Text itemType, Text itemId, int amount,
                                          Text currency) {
  if (isInitialized) Service<AnalyticsSink>().BusinessEvent(currency, amount, itemType, itemId, cartType);
}

void Track(const std::string& event) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->TrackEventDesign(event);
}

void TrackAd(AdAction action, AdType type, const std::string& placement, const std::string& network) {
  // The network goes in as sdkName and the placement as description, the reverse of this
  // function's own order.
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->TrackEventAds(action, type, network, placement);
}

}  // namespace app
