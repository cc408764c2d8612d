// Set-up, the gates and the full-screen ads. Banners and the native ad have files of their own.
#include "app/services/ads/mobile_ads_manager.h"

#include <chrono>

#include "app/services/analytics_manager.h"
#include "app/services/loading_mask.h"
#include "app/services/player_prefs_key.h"
#include "platform/core.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"

namespace app {

using namespace platform;

namespace {

// Ten minutes, after which an unanswered request no longer blocks a new one.
constexpr float kStaleRequestSeconds = 600;
// 14400 seconds: an ad loaded at calendar second 1000 is no longer shown from second 15400 on.
constexpr int64_t kOpenAdLifeSeconds = 4 * 60 * 60;

// Both ends are included. The time of day is dropped, so 23:59 on the last day still counts as
// within.
bool IsTodayWithin(DateTime first, DateTime last) {
  const DateTime now = Time::Calendar();
  const DateTime today{now.year, now.month, now.day};
  return first <= today && today <= last;
}

// Counts the calendar's date and time from 1970 as if they were UTC. The result suits comparison
// with other values from this function, and moves when the calendar is changed.
int64_t CalendarSeconds() {
  using namespace std::chrono;
  const DateTime now = Time::Calendar();
  const sys_days date = year(now.year) / now.month / now.day;
  return (date.time_since_epoch() + hours(now.hour) + minutes(now.minute) + seconds(now.second)).count();
}

}  // namespace

// What differs between the interstitial and the rewarded ad, so that Request, OnLoaded and
// OnClosed can serve both. The member pointers pick the manager's own state, unit and event when
// applied to `this`.
struct MobileAdsManager::BreakKind {
  FullScreenAd::Kind kind;
  AdType type;
  const char* name;
  const char* refusal;
  const char* announcement;
  // If false, a failed load keeps blocking requests until the mark goes stale: a request made at
  // second 100 that fails holds back others until second 700.
  bool failed_load_clears_mark;
  Break MobileAdsManager::*state;
  std::string MobileAdsManager::*unit;
  Event<> MobileAdsManager::*closed;
};

const MobileAdsManager::BreakKind MobileAdsManager::kInterstitial{
    .kind = FullScreenAd::Kind::kInterstitial,
    .type = AdType::kInterstitial,
    .name = "Interstitial",
    .refusal = "Interstitial Is Loading",
    .announcement = "RequestInterstitial",
    .failed_load_clears_mark = true,
    .state = &MobileAdsManager::interstitial_,
    .unit = &MobileAdsManager::InterstitalId,
    .closed = &MobileAdsManager::InterstitialClosed,
};

const MobileAdsManager::BreakKind MobileAdsManager::kRewarded{
    .kind = FullScreenAd::Kind::kRewarded,
    .type = AdType::kRewardedVideo,
    .name = "Rewarded",
    .refusal = "RewardedAd Is Loading",
    .announcement = "RequestRewardedAd",
    .failed_load_clears_mark = false,
    .state = &MobileAdsManager::rewarded_,
    .unit = &MobileAdsManager::RewardAdId,
    .closed = &MobileAdsManager::RewardAdClosed,
};

bool MobileAdsManager::IsCanRequestAds() { return !IsTodayWithin({2024, 2, 27}, {2024, 3, 4}); }

bool MobileAdsManager::IsCanRequestChild() { return !IsTodayWithin({2025, 4, 5}, {2025, 4, 30}); }

void MobileAdsManager::OnCreate() {
  // A duplicate instance stops here, without subscribing or initializing the network a second
  // time.
  if (!KeepFirstInstance()) return;
  Service<Device>().background_changed.Subscribe(*this, [this](bool away) { OnAppStateChanged(away); });

  // The child tag is read once, at set-up, so a change of date while the app runs does not alter
  // it.
  AdNetwork::Configuration configuration{.test_devices = {"SIMULATOR"},
                                         .child_directed = IsCanRequestChild()};
  if (!TestDeviceId.empty()) configuration.test_devices.push_back(TestDeviceId);
  LogInfo("Ad service: initializing");
  AdNetwork* network = Engine::Find<AdNetwork>();
  // AdsInitComplete then stays false and MayRequest refuses, which keeps the requests from
  // reaching for a network that does not exist.
  if (!network) return OnInitialized(false);
  network->Initialize(configuration, *this, [this](bool has_status) { OnInitialized(has_status); });
}

void MobileAdsManager::OnInitialized(bool has_status) {
  if (!has_status) return LogWarning("Ad service: initialization failed");
  LogInfo("Ad service: initialization complete");
  // Must come before the requests, which MayRequest would otherwise refuse.
  AdsInitComplete = true;
  // The top banner is not loaded ahead; its first ShowBannerAds requests it.
  RequestBanner(bottom_);
  RequestInterstitial();
  RequestRewardedAd();
  RequestOpenAd();
  RequestNativeAd();
}

void MobileAdsManager::OnAppStateChanged(bool in_background) {
  LogInfo("App State changed to : {}", in_background ? "Background" : "Foreground");
  if (in_background) {
    // OnClosed clears this again, so when an interstitial or rewarded ad closes before the app is
    // reported in the foreground, no app-open ad follows it.
    canShowOpenAd = true;
  } else if (canShowOpenAd) {
    ShowOpenAd();
  }
}

bool MobileAdsManager::BeginRequest(LoadingMark& mark, const char* refusal, const char* announcement) {
  // Comes before the mark is touched, so a request refused here does not block a later one.
  if (!MayRequest()) return false;
  // With a mark of 100, a request at second 650 is refused (550 < 600), while one at 700 passes
  // and sets the mark to 700.
  const bool is_loading = mark && Time::Now() - *mark < kStaleRequestSeconds;
  Log(LogLevel::kInfo, is_loading ? refusal : announcement);
  if (!is_loading) mark = Time::Now();
  return !is_loading;
}

void MobileAdsManager::LogOn(Event<>& event, std::string line) {
  event.Subscribe(*this, [line = std::move(line)] { Log(LogLevel::kInfo, line); });
}

void MobileAdsManager::Request(const BreakKind& kind) {
  Break& state = this->*kind.state;
  if (!BeginRequest(state.loading, kind.refusal, kind.announcement)) return;
  // An accepted request gives up the ad still held, so nothing is ready until the new load ends.
  state.ad.reset();
  // `kind` may be captured by reference because it is one of the two static constants.
  Service<AdNetwork>().LoadFullScreen(kind.kind, this->*kind.unit, *this,
                                      [this, &kind](auto load) { OnLoaded(kind, std::move(load)); });
}

void MobileAdsManager::OnLoaded(const BreakKind& kind, AdLoad<FullScreenAd> load) {
  Break& state = this->*kind.state;
  if (load.error || !load.ad) {
    LogInfo("{} ad failed to load{}", kind.name, load.error ? " with error: " + *load.error : ".");
    if (kind.failed_load_clears_mark) state.loading.reset();
    return;
  }
  LogInfo("{} ad loaded.", kind.name);
  // The mark stays set after a successful load, so a request within the ten minutes cannot throw
  // away the ready ad.
  state.ad = std::move(load.ad);

  FullScreenAd& ad = *state.ad;
  LogOn(ad.opened, fmt::format("{} ad opening.", kind.name));
  LogOn(ad.impression, fmt::format("{} ad recorded an impression.", kind.name));
  LogOn(ad.clicked, fmt::format("{} ad recorded a click.", kind.name));
  LogOn(ad.closed, fmt::format("{} ad closed.", kind.name));
  ad.clicked.Subscribe(*this, [&kind] {
    TrackAd(AdAction::kClicked, kind.type, "OnAdClicked");
    PlayerPrefsKey::RecordAdClickTime();
  });
  ad.closed.Subscribe(*this, [this, &kind] { OnClosed(kind); });
  // The caller is waiting for the ad to close, perhaps under the overlay, so a failure releases it too.
  ad.failed_to_show.Subscribe(*this, [this, &kind](const std::string& error) {
    LogInfo("{} ad failed to show with error: {}", kind.name, error);
    OnClosed(kind);
  });
  ad.paid.Subscribe(*this, [&kind](const AdPayment& payment) {
    LogInfo("{} ad received a paid event. (currency: {}, value: {}", kind.name, payment.currency,
            payment.micros);
  });
}

// Clearing the mark has to come first, or Request would be refused as still loading. The event is
// raised even if Request is refused, so that waiting callers can go on.
void MobileAdsManager::OnClosed(const BreakKind& kind) {
  (this->*kind.state).loading.reset();
  canShowOpenAd = false;
  Request(kind);
  (this->*kind.closed).Raise();
}

void MobileAdsManager::RequestInterstitial() { Request(kInterstitial); }

// The date is tested here too, since an ad may have been loaded before a period without ads began.
bool MobileAdsManager::IsInterstitialReady() const { return IsCanRequestAds() && interstitial_.CanShow(); }

void MobileAdsManager::ShowInterstitial() {
  if (!interstitial_.CanShow()) return RequestInterstitial();
  PlayerPrefsKey::RecordAdShowTime();
  interstitial_.ad->Show();
}

// Loads the scene at once if the interval has not passed or no ad is ready; otherwise the scene
// waits for the ad to close. The name is kept in a member because the close handler and
// OnRewardAdClosed read it later.
void MobileAdsManager::ShowInterstitialAds(const std::string& nextScene) {
  NextSceneName = nextScene;
  if (!PlayerPrefsKey::MeetAdInterval()) return LoadNextScene();
  if (!IsInterstitialReady()) {
    RequestInterstitial();
    return LoadNextScene();
  }
  TrackAd(AdAction::kShow, AdType::kInterstitial, "ChangeScene_" + nextScene);
  ShowLoadingMask();
  // Subscribed before showing. The event also follows a failure to show, so the mask does not stay
  // up waiting for a close.
  InterstitialClosed.Once(*this, [this] {
    if (NextSceneName.empty()) HideLoadingMask();  // No load will.
    LoadNextScene();
  });
  ShowInterstitial();
}

void MobileAdsManager::LoadNextScene() {
  if (!NextSceneName.empty()) Service<Scenes>().LoadInBackground(NextSceneName);
}

void MobileAdsManager::RequestRewardedAd() { Request(kRewarded); }

bool MobileAdsManager::IsRewardedAdReady() const { return IsCanRequestAds() && rewarded_.CanShow(); }

void MobileAdsManager::ShowRewardedAd() {
  if (!IsRewardedAdReady()) return LogInfo("Rewarded ad is not ready yet");
  // Reset before the show, so that a RewardAdClosed handler reads the result of this ad and not of
  // the one before.
  IsRewardFinished = false;
  // The show time is recorded when the reward is earned, whereas ShowInterstitial records it
  // before showing.
  rewarded_.ad->reward_earned.Once(*this, [this](int amount) {
    PlayerPrefsKey::RecordAdShowTime();
    LogInfo("Rewarded ad granted a reward: {}", amount);
    IsRewardFinished = true;
  });
  rewarded_.ad->Show();
}

void MobileAdsManager::OnRewardAdClosed() {
  RewardAdClosed.Unsubscribe(*this);
  LoadNextScene();
}

bool MobileAdsManager::IsOpenAdReady() const { return openAd && openAd->CanShow(); }

// An ad requested here is not shown on arrival; it waits for the next call.
void MobileAdsManager::ShowOpenAd() {
  if (IsOpenAdReady() && CalendarSeconds() < _expireTime) {
    LogInfo("Showing app open ad.");
    return openAd->Show();
  }
  LogWarning("App open ad is not ready yet.");
  RequestOpenAd();
}

void MobileAdsManager::RequestOpenAd() {
  if (!BeginRequest(open_ad_loading_, "Open Is Loading", "Request Open Ad")) return;
  if (std::exchange(openAd, nullptr)) LogInfo("Destroying app open ad.");
  LogInfo("Loading app open ad.");
  Service<AdNetwork>().LoadFullScreen(FullScreenAd::Kind::kAppOpen, OpenAdId, *this,
                                      [this](auto load) { OnOpenAdLoaded(std::move(load)); });
}

void MobileAdsManager::OnOpenAdLoaded(AdLoad<FullScreenAd> load) {
  // A failed load leaves the mark set, so the next attempt has to wait until it goes stale.
  if (!LogLoad("App open", load.ad != nullptr, load.error)) return;
  open_ad_loading_.reset();
  openAd = std::move(load.ad);
  _expireTime = CalendarSeconds() + kOpenAdLifeSeconds;
  LogEvents("App open", *openAd);
  // The load has cleared the mark, so this request is not refused as still loading.
  openAd->closed.Subscribe(*this, [this] { RequestOpenAd(); });
  openAd->failed_to_show.Subscribe(*this, [](const std::string& error) {
    LogWarning("App open ad failed to open full screen content with error : {}", error);
  });
}

// An error counts as failure even if an ad came with it. True means that the caller may use the
// ad.
bool MobileAdsManager::LogLoad(std::string_view name, bool has_ad, const std::optional<std::string>& error) {
  if (error) {
    LogInfo("{} ad failed to load an ad with error : {}", name, *error);
  } else if (!has_ad) {
    LogInfo("Unexpected error: {} ad load event fired with  null ad and null error.", name);
  } else {
    LogInfo("{} ad loaded", name);
  }
  return has_ad && !error;
}

void MobileAdsManager::LogEvents(std::string_view name, Ad& ad) {
  // The handler keeps the view and not a copy of the text, so `name` must outlive it; both callers
  // pass string literals.
  ad.paid.Subscribe(*this, [name](const AdPayment& payment) {
    LogInfo("{} ad paid {} {}.", name, payment.micros, payment.currency);
  });
  LogOn(ad.impression, fmt::format("{} ad recorded an impression.", name));
  LogOn(ad.clicked, fmt::format("{} ad was clicked.", name));
  LogOn(ad.opened, fmt::format("{} ad full screen content opened.", name));
  LogOn(ad.closed, fmt::format("{} ad full screen content closed.", name));
}

}  // namespace app
