/*
 * Drives the ad services through a scripted network: a test delivers, fails, opens or closes an ad
 * by hand, moves the time on, and then looks at the scene, the mask, the saved banner values or
 * the recorded event names. Start has to come first, since it creates the manager, reports the
 * network as initialized and waits out the opening seconds. After that, Deliver and End answer the
 * loads that the manager has requested.
 */
#include "app/services/ads/ads.h"

#include <gmock/gmock.h>

#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/analytics_manager.h"
#include "app/services/loading_mask.h"
#include "app/services/player_prefs_key.h"
#include "app/services/scripted_ad_network.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "standins/analytics/analytics_file.h"
#include "support/test_engine.h"

namespace app {
namespace {

using namespace platform;
using namespace testing;
using testing_support::ScriptedAdNetwork;
using Kind = FullScreenAd::Kind;

class AdsTest : public Test {
 protected:
  void Start(bool has_status = true) {
    Service<Scenes>().Register("Games", {[] {}});
    // The sink is provided before AnalyticsManager is added, so that "StartGame" is caught as the
    // first event.
    auto& sink = engine.Provide<AnalyticsSink, standins::AnalyticsFile>(DataPath("events"));
    sink.recorded.Subscribe(sink, [this](const std::string& name) { events.push_back(name); });
    NewObject("Analytics").Add<AnalyticsManager>();
    Object& overlay = NewObject("Overlay");
    mask = overlay.Add<LoadingMask>().MaskPanel = overlay.AddChild("Panel").SetActive(false);
    ads = NewObject("Ads").Add<MobileAdsManager>();
    network.initialized(has_status);
    Wait(11);  // Past the quiet first seconds.
  }
  void Wait(float seconds) {
    for (int i = 0; i < RoundToInt(seconds * 10); ++i) engine.RunFrame(0.1f);
  }
  void GoAwayAndComeBack() {
    for (const bool away : {true, false}) Service<Device>().SetInBackground(away);
  }

  // Members are built in this order and destroyed in reverse. The engine takes the folder's path,
  // its calendar reads now and its sink appends to events, so these stand above it and outlive it.
  testing_support::LogRecorder log;
  testing_support::TempFolder folder;
  DateTime now{2026, 6, 15, 22};
  std::vector<std::string> events;
  Engine engine{{.data_dir = folder.Path(), .calendar = [this] { return now; }, .repeatable = true}};
  ScriptedAdNetwork& network = engine.Provide<AdNetwork, ScriptedAdNetwork>();
  Handle<MobileAdsManager> ads;
  Handle<Object> mask;
};

TEST_F(AdsTest, TheDateGatesIncludeTheirEnds) {
  // One ad is loaded for the whole table, so a change in readiness comes from the date. Ads pause
  // from 27 February to 4 March 2024, and the child flag is off from 5 to 30 April 2025, the last
  // days included.
  const struct {
    DateTime date;
    bool has_ads, is_child;
  } kCases[] = {{{2024, 2, 26, 23}, true, true},  {{2024, 2, 27}, false, true},
                {{2024, 3, 4, 23}, false, true},  {{2024, 3, 5}, true, true},
                {{2025, 4, 4, 23}, true, true},   {{2025, 4, 5}, true, false},
                {{2025, 4, 30, 23}, true, false}, {{2025, 5, 1}, true, true}};
  Start();
  EXPECT_TRUE(network.configuration.child_directed);
  network.Deliver(Kind::kInterstitial);
  for (const auto& [date, has_ads, is_child] : kCases) {
    now = date;
    EXPECT_EQ(IsInterstitialReady(), has_ads) << date.month << "/" << date.day;
    EXPECT_EQ(MobileAdsManager::IsCanRequestChild(), is_child) << date.month << "/" << date.day;
  }
}

TEST_F(AdsTest, WithoutAStatusNothingIsRequestedAndScenesStillChange) {
  Start(false);
  ShowBanner();
  LeaveFor("Games");
  Wait(1);
  EXPECT_EQ(Service<Scenes>().CurrentName(), "Games");
  EXPECT_TRUE(network.loads.empty() && network.newest_banner.expired());
}

TEST_F(AdsTest, AFailedLoadBlocksTheRewardedAdForTenMinutesButNotTheInterstitial) {
  Start();
  network.End(Kind::kInterstitial, {.error = "no fill"});
  network.End(Kind::kRewarded, {});
  // With the 11 seconds of Start this makes 599, one short of ten minutes; the 2 below pass it.
  // Just 590 have then gone by since the failure, so the time is not counted from there.
  Wait(588);
  ads->RequestInterstitial();
  ads->RequestInterstitial();
  ads->RequestRewardedAd();
  EXPECT_THAT(network.loads[Kind::kInterstitial], SizeIs(1));
  EXPECT_THAT(network.loads[Kind::kRewarded], IsEmpty());
  EXPECT_TRUE(log.Logged("RewardedAd Is Loading"));
  Wait(2);
  ads->RequestRewardedAd();
  EXPECT_THAT(network.loads[Kind::kRewarded], SizeIs(1));
}

TEST_F(AdsTest, TheSceneChangesAfterTheAdWhetherItClosesOrFails) {
  Start();
  for (const std::string scene : {"", "Games"}) {
    const auto ad = network.Deliver(Kind::kInterstitial);
    LeaveFor(scene);
    // A long wait with the ad still open must neither change the scene nor lower the mask; that
    // takes one of the two endings below.
    Wait(11);
    EXPECT_TRUE(ad->shown && mask->IsActive());
    EXPECT_EQ(Service<Scenes>().CurrentName(), "");
    EXPECT_THAT(events, Contains("Ads:Show:Interstitial:Admob:ChangeScene_" + scene));

    scene.empty() ? ad->closed.Raise() : ad->failed_to_show.Raise("broken");
    Wait(1);
    EXPECT_EQ(Service<Scenes>().CurrentName(), scene);
    EXPECT_FALSE(mask->IsActive());
  }
}

TEST_F(AdsTest, ACallerHearsOfItsOwnRewardedAdOnlyOnceTheNextIsRequested) {
  Start();
  std::vector<bool> earned;
  const auto closed = [&] {
    // Checked inside the callback, this shows that the next load was requested before the caller
    // was told.
    EXPECT_THAT(network.loads[Kind::kRewarded], SizeIs(1));
    earned.push_back(ads->IsRewardFinished);
  };
  // No ad is loaded yet, so this returns false and closed is not called; earned gets its two
  // values from the ads below.
  EXPECT_FALSE(ShowRewardedThen("Test", *mask, closed));

  auto ad = network.Deliver(Kind::kRewarded);
  ASSERT_TRUE(ShowRewardedThen("Test", *mask, closed));
  EXPECT_TRUE(PlayerPrefsKey::MeetAdInterval());
  // The reward itself, not the closing, restarts the interval between ads.
  ad->reward_earned.Raise(1);
  EXPECT_FALSE(PlayerPrefsKey::MeetAdInterval());
  ad->closed.Raise();

  ad = network.Deliver(Kind::kRewarded);
  ASSERT_TRUE(ShowRewardedThen("Test", *mask, closed));
  ad->failed_to_show.Raise("broken");
  EXPECT_THAT(earned, ElementsAre(true, false));
}

TEST_F(AdsTest, ComingBackShowsTheAppOpenAdUntilItExpires) {
  Start();
  auto ad = network.Deliver(Kind::kAppOpen);
  // From 22:00 to 02:00 is four hours, which is already too old. The next ad, delivered at 02:00,
  // is still good at 05:59, after 3 hours 59 minutes.
  now = {2026, 6, 16, 2};
  GoAwayAndComeBack();
  EXPECT_FALSE(ad->shown);

  ad = network.Deliver(Kind::kAppOpen);
  now = {2026, 6, 16, 5, 59};
  GoAwayAndComeBack();
  EXPECT_TRUE(ad->shown);
}

TEST_F(AdsTest, BannersFollowTheWishAndOnlyTheFirstHeightCounts) {
  Start();
  network.newest_banner.lock()->loaded.Raise();
  EXPECT_FALSE(network.newest_banner.lock()->visible);
  DestroyBanner();  // Before it could be measured.
  Wait(1);
  EXPECT_FALSE(PlayerPrefsKey::Current().AlreadySetBanner);

  ShowBanner(anchor::kLeft);
  EXPECT_EQ(ads->BannerState(), 0);
  // The bottom banner is measured first, at 130, and the top one's 50 must not replace that. The
  // state is 2 for the bottom and 1 for the top.
  for (const auto& [edge, height, state] : {std::tuple{anchor::kBottom, 130, 2}, {anchor::kTop, 50, 1}}) {
    ShowBanner(edge);
    const auto banner = network.newest_banner.lock();
    banner->height = height;
    banner->loaded.Raise();
    Wait(1);
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(ads->BannerState(), state);
    EXPECT_EQ(PlayerPrefsKey::Current().PixelBannerHeight, 130);
  }

  const auto top = network.newest_banner.lock();
  HideBanner();
  EXPECT_FALSE(top->visible);
  ShowBanner(anchor::kTop);
  EXPECT_TRUE(top->visible);
  EXPECT_EQ(events.back(), "Ads:Show:Banner:Admob:BannerTop");
}

TEST_F(AdsTest, TheCollapsibleBannerFallsBackAndIsReplacedWhenHidden) {
  Start();
  std::vector<bool> expanded;
  ads->CollapsibleBannerStateChanged.Subscribe(*ads, [&](bool state) { expanded.push_back(state); });
  // The collapsible banner has not loaded yet, so an ordinary one at the bottom stands in. Once
  // loaded, it stays hidden until the second call.
  ads->ShowCollapsibleBannerAds();
  EXPECT_EQ(ads->BannerState(), 2);

  const auto banner = network.newest_banner.lock();
  banner->loaded.Raise();
  EXPECT_TRUE(banner->collapsible && !banner->visible);
  ads->ShowCollapsibleBannerAds();
  EXPECT_TRUE(banner->visible);
  EXPECT_EQ(events.back(), "AdsCount:Show:Undefined:1:BannerTop");
  banner->opened.Raise();
  HideBanner();
  EXPECT_THAT(expanded, ElementsAre(false, true, false));
  EXPECT_NE(network.newest_banner.lock(), banner);
}

TEST_F(AdsTest, TheNativeAdIsSizedWithinLimitsAndSurvivesFailures) {
  Start();
  const auto ad = std::make_shared<ScriptedAdNetwork::Native>();
  network.native_loaded({.ad = ad});
  Object& canvas = NewCanvas();  // Two units to the pixel.
  const auto render = [&](float width, float height, int failures) {
    ad->failures = failures;
    ads->RenderAd(&AddWidget(canvas, "Rect", Place::Sized(width, height)), AdPosition::kTop);
  };
  // Halved to pixels, 200 × 80 becomes 100 × 40 and is raised to 120 × 60; 5000 × 301 becomes 2500
  // × 150.5 and is cut to 540 × 150. A zero height, or one failure, leads to size zero; two
  // failures use up the fallback too and record no size.
  render(200, 80, 0);
  render(5000, 301, 0);
  render(400, 0, 0);
  render(400, 400, 1);
  render(400, 400, 2);
  EXPECT_THAT(ad->sizes, ElementsAre(Vec2(120, 60), Vec2(540, 150), Vec2(0), Vec2(0)));
  EXPECT_TRUE(log.Logged("RenderTemplate fallback also failed: no room"));
}

TEST_F(AdsTest, AnalyticsCountsTheFirst101ShowsIntoAFileOfBoundedSize) {
  Start();
  TrackAd(AdAction::kClicked, AdType::kInterstitial, "X");
  TrackAd(AdAction::kShow, AdType::kBanner, "X");
  // Counting stops at 101, so the last of these 102 shows adds no "AdsCount:" event.
  for (int i = 0; i < 102; ++i) TrackAd(AdAction::kShow, AdType::kRewardedVideo, "X");
  AnalyticsManager::Instance->TrackEventBusiness("cart", "type", "id", 0, "EUR");
  EXPECT_EQ(events.front(), "StartGame");
  EXPECT_THAT(events, Contains("Ads:Click:Interstitial:Admob:X"));
  EXPECT_THAT(events, Contains(StartsWith("AdsCount:")).Times(101));
  EXPECT_THAT(*ReadFile(DataPath("events")),
              AllOf(HasSubstr(R"("AdsCount:Show:RewardedVideo:101:X","value":11})"),
                    HasSubstr(R"("Business:EUR:type:id:cart","value":0})")));

  for (int i = 0; i < 1000; ++i) Track(std::string(1000, 'x'));
  EXPECT_LT(ReadFile(DataPath("events"))->size(), standins::AnalyticsFile::kLargestFile);
}

}  // namespace
}  // namespace app
