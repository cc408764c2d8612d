/*
 * Checks the player's saved values and the pacing of ads through static calls, with a fresh
 * TestEngine for each test. Coins and flags are changed by the setters and then read back from the
 * announcements, the stored preferences or the getters. The ad tests feed recorded shows and
 * clicks into the permission checks, so each expectation depends on the calls made before it.
 */
#include "app/services/player_prefs_key.h"

#include <climits>

#include <gmock/gmock.h>

#include "platform/device/preferences.h"
#include "support/test_engine.h"

namespace app {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing_support::TestEngine;

TEST(PlayerPrefsKey, CoinsStayWithinTheirRangeAndAreAnnounced) {
  TestEngine engine;
  std::vector<int> balances;
  PlayerPrefsKey::Current().CoinChange.Subscribe(NewObject("Listener"),
                                                 [&](int coins) { balances.push_back(coins); });
  for (const int change : {5, -500, INT_MAX, INT_MAX, -7}) PlayerPrefsKey::AddGameCoins(change);
  // A new player has 200 coins, so adding 5 gives 205. Taking 500 stops at 0, and the second
  // INT_MAX leaves the balance full instead of overflowing, yet is announced all the same.
  EXPECT_THAT(balances, ElementsAre(205, 0, INT_MAX, INT_MAX, INT_MAX - 7));
  engine.Restart();
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), INT_MAX - 7);
}

TEST(PlayerPrefsKey, KeepsTheStoredFormsOfEarlierVersions) {
  TestEngine engine;
  EXPECT_TRUE(PlayerPrefsKey::IsFirstLoad() && PlayerPrefsKey::IsAutoWeather() &&
              !PlayerPrefsKey::HaveRate());
  PlayerPrefsKey::SetHaveRate(false);
  PlayerPrefsKey::SetIsFirstLoad(true);
  PlayerPrefsKey::SetIsAutoWeather(false);
  PlayerPrefsKey::SetStrengthTime();
  // All three keys hold 1 although the setters were given false, true and false, so the stored
  // number is not simply the argument.
  for (const char* key : {"HaveRate", "Game_FirstLoad", "IsAutoWeather"})
    EXPECT_EQ(Prefs().GetInt(key), 1) << key;
  EXPECT_EQ(PlayerPrefsKey::getStrengthTime(), "6-1332000");
}

TEST(PlayerPrefsKey, PacesAdsInGameTime) {
  TestEngine engine;
  const auto allowed_at = [&](float seconds) {
    // Waits only for what is left until the given moment on the game clock, so the moments must
    // rise from call to call.
    engine.Wait(seconds - Time::Now());
    return PlayerPrefsKey::MeetAdInterval();
  };
  EXPECT_FALSE(allowed_at(9.9f));
  for (const float show : {10.1f, 21.0f, 32.0f}) {
    EXPECT_TRUE(allowed_at(show));
    PlayerPrefsKey::RecordAdShowTime();
    EXPECT_FALSE(allowed_at(show + 9.9f));
  }
  EXPECT_FALSE(allowed_at(70));
  EXPECT_TRUE(allowed_at(70.2f));

  PlayerPrefsKey::RecordAdClickTime();
  EXPECT_FALSE(allowed_at(100));
  // While time stands still the five seconds do not count towards the pause after the click at
  // 70.2. At 100 that pause is 29.8 seconds old and too short, at 100.4 it is long enough.
  Time::SetScale(0);
  engine.Wait(5);
  EXPECT_FALSE(PlayerPrefsKey::MeetAdInterval());
  Time::SetScale(1);
  EXPECT_TRUE(allowed_at(100.4f));
}

TEST(PlayerPrefsKey, LetsEverFewerAdsThrough) {
  TestEngine engine;
  std::string pattern;
  while (pattern.size() < 10) {
    pattern += PlayerPrefsKey::CanShowAds() ? '+' : '.';
    if (pattern.back() == '+') PlayerPrefsKey::AddShowNumber();
  }
  // The refusals between two shows grow by one each time: one, then two, then three.
  EXPECT_EQ(pattern, "+.+..+...+");
}

}  // namespace
}  // namespace app
