/*
 * Opens a scripted ad in four arcade scenes, makes it fail once it is on screen, and checks that
 * play goes on. Each test enters its scene through EnterWithScriptedAds, then calls Fail, which
 * arms one ad, plays the script that opens it and raises the failure. Most scenes go through this
 * more than once, so a handler left over from the first ad would show in the second result.
 */
#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/scripted_ad_network.h"
#include "minigames/arcade/breaker/game_break_manager.h"
#include "minigames/arcade/rocket/ship_controller.h"
#include "minigames/arcade/zigzag/qelv_game_controller.h"
#include "scenes/arcade/arcade_bed.h"

namespace minigames {
namespace {

using namespace platform;
using testing_support::ScriptedAdNetwork;
using Kind = FullScreenAd::Kind;

// An ad that was ready, and then fails to open, must leave no game waiting and no handler behind.
class FailingAds : public testing_support::ArcadeBed {
 protected:
  // The old manager is removed, and a frame run, before the network is replaced, so the manager
  // added afterwards works with the scripted one.
  void EnterWithScriptedAds(const std::string& scene) {
    Enter("GameBlocks");
    app::MobileAdsManager::Instance->Remove();
    Frame();
    network_ = &Engine::Current().Provide<AdNetwork, ScriptedAdNetwork>();
    NewObject("Ads").Add<app::MobileAdsManager>();
    network_->initialized(true);
    Play(fmt::format("wait 11\nload {}\nwait 1", scene));
  }

  // Has an ad ready for the script to open, and fails it.
  void Fail(Kind kind, const std::string& script) {
    const auto ad = network_->Deliver(kind);
    Play(script);
    // The failure may only be raised on an ad that has opened. A failed ASSERT leaves this helper,
    // not the calling test.
    ASSERT_TRUE(player_->Until([&] { return ad->shown; }));
    ad->failed_to_show.Raise("broken");
    Play("wait 1");
  }

  ScriptedAdNetwork* network_ = nullptr;
};

TEST_F(FailingAds, CitySmashRewardsOnceForEachAndStartsItsClock) {
  EnterWithScriptedAds("SelectScene");
  for (int ad = 1; ad <= 2; ++ad) {
    Fail(Kind::kRewarded, "wait 0.2\ntap FreeCoins");
    // The total is 100, then 200. A leftover handler would pay twice for the second ad and make it
    // 300.
    EXPECT_EQ(CoinsPaid(), 100 * ad);
  }
  Fail(Kind::kInterstitial, "tap Play");
  Play("until text 01 : 58");
}

TEST_F(FailingAds, TheBrickBreakerShowsItsResultPaysAndCanBeLeft) {
  EnterWithScriptedAds("GameBreak");
  TapAt({0, 0, 10});
  breaker::GameBreakManager::instance->SetCoin(7);
  Find<breaker::Ball>()->object().SetPosition({0, 2, -45});
  Fail(Kind::kInterstitial, "");
  Play("until text Good try\nwait 11");
  Fail(Kind::kInterstitial, "tap Leave");
  Play("until scene Games");
  // Two ads failed on the way out, yet the seven coins are paid a single time.
  EXPECT_EQ(CoinsPaid(), 7);
}

TEST_F(FailingAds, TheCarGoesOnOnceForEach) {
  EnterWithScriptedAds("GameCar");
  for (const float heading : {90.0f, 0.0f}) {
    Fail(Kind::kInterstitial, "tap Play");
    Play("until button Again");
    Fail(Kind::kRewarded, "wait 1\ntap Continue\nwait 1\ntap WatchAd");
    const zigzag::QelvPlayer* car = Find<zigzag::QelvGameController>()->Driving();
    ASSERT_TRUE(car);
    EXPECT_EQ(car->turnDirection, heading);
  }
}

TEST_F(FailingAds, TheRocketFliesOn) {
  EnterWithScriptedAds("GameRocket");
  Play("tap Understood\nwait 0.3\ntap Play\nwait 0.3\ntap 270 300");
  rocket::ShipController& ship = *Find<rocket::ShipController>();
  ship.object().SetPosition({15.5f, 8, 0});
  Fail(Kind::kRewarded, "wait 1\ntap WatchAd");
  EXPECT_EQ(ship.stateMachine.CurrentState()->name, "PLAYING");
}

}  // namespace
}  // namespace minigames
