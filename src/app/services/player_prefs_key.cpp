/*
 * Keeps two kinds of state: settings that go straight to Prefs and outlast the launch, and values
 * in the Current() service that do not. UIPosition reads the safe area and banner height from the
 * second kind, and a new banner height makes the containers that adapt to it place themselves
 * again. The ad limits rest on what callers report: MeetAdInterval judges by the times that
 * RecordAdShowTime and RecordAdClickTime store, and CanShowAds by the counters that AddShowNumber
 * moves on.
 */
#include "app/services/player_prefs_key.h"

#include <limits>

#include "app/services/layout/ui_position.h"
#include "platform/core.h"
#include "platform/device/preferences.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace app {

using namespace platform;

namespace {

constexpr int kStartingCoins = 200;
constexpr int kAutomaticWeather = 11;

constexpr float kSecondsAfterShow = 10;
constexpr float kSecondsAfterClick = 30;
constexpr float kShowWindowSeconds = 60;
constexpr size_t kShowsInWindow = 3;
constexpr int kLongestAdGap = 10;

constexpr float kClosingTouchSeconds = 0.5f;

// A show exactly 60 s old is dropped already.
void DropOldShowTimes() {
  std::erase_if(PlayerPrefsKey::Current().RecentAdShowTimes,
                [](float shown) { return Time::Now() - shown >= kShowWindowSeconds; });
}

}  // namespace

// A missing key reads as the starting balance, so nothing has to write it at the first launch.
int PlayerPrefsKey::GetGameCoins() { return Prefs().GetInt("GameCoins", kStartingCoins); }

void PlayerPrefsKey::AddGameCoins(int Coins) {
  // Added in 64 bits, as the sum of two ints may not fit in one. A balance of 200 and Coins of
  // -250 give -50, which is stored as 0.
  const int64_t sum = int64_t{GetGameCoins()} + Coins;
  Prefs().SetInt("GameCoins", static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
  Current().CoinChange.Raise(GetGameCoins());
}

bool PlayerPrefsKey::HaveRate() { return Prefs().GetInt("HaveRate") != 0; }
void PlayerPrefsKey::SetHaveRate(bool) { Prefs().SetInt("HaveRate", 1); }

bool PlayerPrefsKey::IsFirstLoad() { return Prefs().GetInt("Game_FirstLoad") == 0; }
void PlayerPrefsKey::SetIsFirstLoad(bool) { Prefs().SetInt("Game_FirstLoad", 1); }

int PlayerPrefsKey::PlayerLevel() { return Prefs().GetInt("PlayerLevel", 1); }
void PlayerPrefsKey::SetPlayerLevel(int level) { Prefs().SetInt("PlayerLevel", level); }

int PlayerPrefsKey::PlayerCurrentExp() { return Prefs().GetInt("PlayerCurrentExp"); }
void PlayerPrefsKey::SetPlayerCurrentExp(int experience) { Prefs().SetInt("PlayerCurrentExp", experience); }

// Stored inverted, so that the default of 0 means on.
bool PlayerPrefsKey::IsAutoWeather() { return Prefs().GetInt("IsAutoWeather") == 0; }
void PlayerPrefsKey::SetIsAutoWeather(bool automatic) { Prefs().SetInt("IsAutoWeather", automatic ? 0 : 1); }

int PlayerPrefsKey::WeatherID() { return Prefs().GetInt("WeatherID", kAutomaticWeather); }
void PlayerPrefsKey::SetWeatherID(int id) { Prefs().SetInt("WeatherID", id); }

std::string PlayerPrefsKey::getStrengthTime() { return Prefs().GetString("StrengthTime", "0"); }

void PlayerPrefsKey::SetStrengthTime() {
  const DateTime now = Time::Calendar();
  const int seconds = timeChangeToSecond(now.day, now.hour, now.minute, now.second);
  Prefs().SetString("StrengthTime", fmt::format("{}-{}", now.month, seconds));
}

int PlayerPrefsKey::timeChangeToSecond(int day, int hour, int minute, int second) {
  // Days are not counted from zero: day 1 at 00:00:00 gives 86400. Day 31 at 23:59:59 gives
  // 2764799, well within an int.
  return ((day * 24 + hour) * 60 + minute) * 60 + second;
}

std::string PlayerPrefsKey::LastLoadingAdsTime() { return Prefs().GetString("LastLoadingAdsTime"); }

void PlayerPrefsKey::SetLastLoadingAdsTime() {
  const DateTime now = Time::Calendar();
  Prefs().SetString("LastLoadingAdsTime", fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month,
                                                      now.day, now.hour, now.minute, now.second));
}

// With shows at 100, 115 and 130 s and no recent click, 145 s is refused for the three shows in
// the window, and 160 s is allowed because the first has dropped out. LastClickAdsTime starts at
// -20, so before the first click the answer is no until Time::Now() reaches 10.
bool PlayerPrefsKey::MeetAdInterval() {
  if (Time::Now() - Current().LastShowAdsTime < kSecondsAfterShow) return false;
  if (Time::Now() - Current().LastClickAdsTime < kSecondsAfterClick) return false;
  DropOldShowTimes();
  return Current().RecentAdShowTimes.size() < kShowsInWindow;
}

void PlayerPrefsKey::RecordAdShowTime() {
  Current().RecentAdShowTimes.push_back(Time::Now());
  Current().LastShowAdsTime = Time::Now();
  // Trimming here as well keeps the list short even if MeetAdInterval is not called between shows.
  DropOldShowTimes();
}

void PlayerPrefsKey::RecordAdClickTime() { Current().LastClickAdsTime = Time::Now(); }

bool PlayerPrefsKey::CanShowAds() {
  // Asking counts: each refusal brings the next pass nearer. With CurrentAdsNumber at 3 and
  // ShowAdsNumber at 1, two calls are refused and the third passes, as do later ones until
  // AddShowNumber sets the count back to 1.
  if (Current().ShowAdsNumber >= Current().CurrentAdsNumber) return true;
  ++Current().ShowAdsNumber;
  return false;
}

void PlayerPrefsKey::AddShowNumber() {
  Current().ShowAdsNumber = 1;
  if (Current().CurrentAdsNumber < kLongestAdGap) ++Current().CurrentAdsNumber;
}

bool PlayerPrefsKey::IsMouseOverUGUI() {
  // The touch that closed a panel may no longer have any interface under it, so for a moment the
  // time answers instead.
  if (Time::Now() - Current().MoreCloseTime <= kClosingTouchSeconds) return true;
  const std::vector<Touch>& touches = Service<Input>().Touches();
  return !touches.empty() && IsPointerOverUi(touches.front().finger);
}

void PlayerPrefsKey::FollowSafeArea() {
  const auto store = [] { Current().SafeArea = Service<Screen>().SafeArea(); };
  store();
  // Dropping the earlier subscription first leaves just one, however often this is called.
  Service<Screen>().resized.Unsubscribe(Current());
  Service<Screen>().resized.Subscribe(Current(), store);
}

void PlayerPrefsKey::UpdateBannerHeight(float heightInPixel) {
  if (heightInPixel == 0) return;
  Current().AlreadySetBanner = true;
  // Stored before the loop, because ForceUpdate reads it back to work out each container's
  // BannerHeight.
  Current().PixelBannerHeight = heightInPixel;
  for (UIPosition* position : FindAll<UIPosition>(Among::kAll)) {
    if (position->IsBannerAdapt) position->ForceUpdate();
  }
}

}  // namespace app
