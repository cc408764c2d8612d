/*
 * Works the controls shown over the walk scenes: dying and continuing for coins or an ad, and the
 * panels for weather and time of day. Widgets are tapped by name, and the results are read from
 * the HUD, the sky and the stored preferences. The helpers lead up to the game-over panel and
 * check that walking is possible after it, so a test only has to choose the way back.
 */
#include "app/services/player_prefs_key.h"
#include "platform/device/preferences.h"
#include "platform/services/sky.h"
#include "scenes/walk/walk_play.h"
#include "world/hud/ui_weather.h"

namespace {

using namespace platform;
using app::PlayerPrefsKey;
using world::UIWeather;

class WalkHudTest : public testing_support::WalkPlay {
 protected:
  // Up to the game-over panel, past whichever ad comes first.
  void Die() {
    AvatarCreature().Health = 0;
    Play("wait 1");
    EXPECT_TRUE(Hud().DiedPanel->IsActive());
    EXPECT_FALSE(FindObject("Stick") || FindObject("Content Panel"));
    Play("wait 2");
    // An ad may cover the way to the game-over panel, and CloseAd is tapped only if that panel is
    // not up yet.
    if (!Hud().GameOverPanel->IsActive()) Play("tap CloseAd\nwait 1");
    ASSERT_TRUE(Hud().GameOverPanel->IsActive());
  }

  void ExpectToWalkAgain() {
    const Vec3 before = Avatar().Position();
    Play("wait 4\nstick 0 1 2");
    EXPECT_GT(glm::distance(Avatar().Position(), before), 3);
    EXPECT_GT(Hud().PlayerHealth->fill, 0.5f);
    EXPECT_TRUE(FindObject("Stick") && FindObject("Content Panel"));
  }
};

TEST_F(WalkHudTest, TwentyCoinsContinueAndNineteenPauseUntilAnAdIsWatched) {
  Enter("WalkScene", {});
  // Adding the difference sets the balance to exactly 20 whatever it was: from 50, it adds -30.
  PlayerPrefsKey::AddGameCoins(20 - PlayerPrefsKey::GetGameCoins());
  Play("wait 10");
  Die();
  EXPECT_TRUE(player_->Reported("Walk Exit"));
  Play("tap BuyContinue");
  EXPECT_EQ(Hud().CoinText->Text(), "0");
  ExpectToWalkAgain();

  PlayerPrefsKey::AddGameCoins(19 - PlayerPrefsKey::GetGameCoins());
  Die();
  Play("tap BuyContinue\nwait 1");
  EXPECT_EQ(Time::Scale(), 0);
  Play("tap CloseNoCoinPanel\nwait 1\ntap BuyContinue\nwait 1\ntap NoCoinAd\nwait 1\ntap CloseAd\nwait 1");
  EXPECT_TRUE(player_->Reported("Ads:Show:RewardedVideo:Admob:WalkContinue"));
  // The ad pays for the continuation, so the 19 coins must still be there.
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 19);
  ExpectToWalkAgain();
}

TEST_F(WalkHudTest, WithoutAdsOrCoinsTheBackKeyLeadsHome) {
  Enter("WalkScene");
  PlayerPrefsKey::AddGameCoins(-1000);
  Play("tap WeatherButton");
  Die();
  EXPECT_FALSE(Find<UIWeather>()->Panel_Weather->IsActive());
  // The time scale is global, so a pause not lifted on leaving would freeze the next scene as
  // well.
  Play("tap AdContinue\nwait 1\ntap BuyContinue\nwait 1\nkey escape\nuntil scene OutDoor");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WalkHudTest, WinterWeatherIsKeptAndCloudsStandForFourKinds) {
  Enter("WalkScene2");
  Play("tap WeatherButton\nwait 1");
  EXPECT_FALSE(FindObject("Stick"));
  Play("tap Snow\ntap CloseWeather\nwait 1");
  EXPECT_TRUE(FindObject("Stick") && FindObject("MiniMap"));

  Enter("WalkScene");
  const Sky& sky = *Sky::Instance;
  EXPECT_EQ(sky.WeatherId(), 8);
  EXPECT_TRUE(sky.season == Season::kWinter && !sky.season_cycle && !sky.automatic_weather);
  Play("tap WeatherButton\nwait 1\ntap AutoWeather");
  EXPECT_TRUE(sky.season == Season::kWinter && sky.season_cycle && sky.automatic_weather);

  Play("tap Cloudy");
  EXPECT_TRUE(player_->Reported("Click:SetWeatherID:1"));
  EXPECT_EQ(sky.WeatherId(), PlayerPrefsKey::WeatherID());
  EXPECT_EQ(sky.season, Season::kSpring);
  // Another id that belongs to the clouds: opening the panel again must light the same toggle and
  // leave the 3 as it is.
  PlayerPrefsKey::SetWeatherID(3);
  Play("tap CloseWeather\nwait 1\ntap WeatherButton");
  EXPECT_TRUE(Find<UIWeather>()->WeatherToggles[1]->IsOn());
  EXPECT_EQ(PlayerPrefsKey::WeatherID(), 3);  // showing the choice must not draw it anew
}

TEST_F(WalkHudTest, TheSliderPicksTheSlotOfItsHourAndOnlyLaterSlotsShowAnAd) {
  Enter("WalkScene", {});
  Play("tap TimeButton\nwait 1");
  UIWeather& weather = *Find<UIWeather>();
  // Hours past midnight belong to the night slot, so both ends of the slider select slot 3. Their
  // times differ, though: 0 is set to 0.24, while 24 wraps round to 0.
  for (const auto& [hour, slot] : {std::pair{0, 3}, {6, 0}, {10, 0}, {11, 1}, {15, 2}, {20, 3}, {24, 3}}) {
    weather.sliderTime->SetValue(hour / 24.0f);
    EXPECT_TRUE(weather.TimeToggles[slot]->IsOn()) << hour;
    EXPECT_NEAR(Sky::Instance->Hour(), hour == 0 ? 0.24f : hour % 24, 1e-3f);
  }
  Play("wait 12\ntap Morning\nwait 1");
  EXPECT_FALSE(FindObject("CloseAd"));
  Play("tap Night\nwait 1\ntap CloseAd\nwait 1\ntap CloseTime");
  EXPECT_EQ(Sky::Instance->Night(), 1);
}

}  // namespace
