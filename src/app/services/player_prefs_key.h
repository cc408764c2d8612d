#pragma once

#include <string>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/engine.h"
#include "platform/scene/event.h"

namespace app {

// The saved settings, the values that last for one launch, and the rules that all parts of the app share.
//
//   PlayerPrefsKey::AddGameCoins(5);
//   --PlayerPrefsKey::Current().Energy;
class PlayerPrefsKey : public platform::Tracked {
 public:
  static constexpr int ChatExpandLength = 12;  // Messages in a chat request, and between summaries.
  static constexpr int RestartCoin = 20;       // The price of going on after dying in the walk world.
  static constexpr int AddWater = 5;           // For each drink.

  // Saved between launches.
  static int GetGameCoins();
  // The balance stays within 0 and the largest int. Raises CoinChange.
  static void AddGameCoins(int Coins);
  static bool HaveRate();
  static bool IsFirstLoad();
  // There is no way back: these two record the rating, and the end of the first run, whatever they are given.
  static void SetHaveRate(bool = true);
  static void SetIsFirstLoad(bool = false);
  static int PlayerLevel();
  static void SetPlayerLevel(int level);
  static int PlayerCurrentExp();
  static void SetPlayerCurrentExp(int experience);
  static bool IsAutoWeather();
  static void SetIsAutoWeather(bool automatic);
  static int WeatherID();
  static void SetWeatherID(int id);
  // "<month>-<seconds into the month>" of the last SetStrengthTime.
  static std::string getStrengthTime();
  static void SetStrengthTime();
  static int timeChangeToSecond(int day, int hour, int minute, int second);
  // "yyyy-MM-dd HH:mm:ss" of the last SetLastLoadingAdsTime.
  static std::string LastLoadingAdsTime();
  static void SetLastLoadingAdsTime();

  // Whether an interstitial may be shown now: 10 s after the last show, 30 s after the last click, and
  // fewer than 3 shows in the last minute, all in game time.
  static bool MeetAdInterval();
  static void RecordAdShowTime();
  static void RecordAdClickTime();
  // Lets through one call in a number that each AddShowNumber raises, up to ten.
  static bool CanShowAds();
  static void AddShowNumber();

  // Whether the first touch is on the interface, or a panel closed or changed half a second ago at most.
  static bool IsMouseOverUGUI();
  // Stores the screen's safe area, now and whenever the screen changes.
  static void FollowSafeArea();
  // Stores a real banner's height, and places the containers that keep clear of it anew. 0 is ignored.
  static void UpdateBannerHeight(float heightInPixel);

  // The values of this launch, which follow.
  static PlayerPrefsKey& Current() { return platform::Service<PlayerPrefsKey>(); }

  platform::Event<int> CoinChange;  // With the new balance.

  platform::Rect SafeArea{{0, 0}, {480, 800}};
  float PixelBannerHeight = 100;
  bool AlreadySetBanner = false;

  float LastShowAdsTime = -20;
  float LastClickAdsTime = -20;
  std::vector<float> RecentAdShowTimes;
  float MoreCloseTime = 0;

  int Energy = 3;        // Big actions left before the pet is tired.
  int BigActionAds = 0;  // Ads shown for big actions so far.
  int ChatRewardAdsNum = 0;
  int ChatRewardAdsShowNum = 5;  // Chat answers before the next rewarded ad.
  int ShowAdsNumber = 1;
  int CurrentAdsNumber = 1;
  int AdShowTimes = 3;

  int SentenceLength = 25;  // The fewest characters of a piece of speech.
  std::string Language = "English";
  std::string LanguageCode = "en";
};

}  // namespace app
