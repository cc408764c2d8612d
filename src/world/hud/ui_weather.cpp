/*
 * Lets the user choose the weather and the hour, and applies the choices to the sky. Weather
 * choices are saved and restored one second after the start, whereas the hour goes to the sky
 * alone. Opening a page hides the common panel and the minimap and, in a walk scene, turns off the
 * touch controls; Hide undoes this through DelayShowMain, after an ad if one is due. The sky may
 * be absent, and choices of weather are then still saved.
 */
#include "world/hud/ui_weather.h"

#include "app/services/ads/ads.h"
#include "app/services/ads/mobile_ads_manager.h"
#include "app/services/analytics_manager.h"
#include "app/services/loading_mask.h"
#include "app/services/player_prefs_key.h"
#include "platform/device/screen.h"
#include "platform/services/sky.h"
#include "platform/ui/touch_controls.h"
#include "world/scene_sound.h"

namespace world {

using namespace platform;
using app::PlayerPrefsKey;

namespace {

constexpr float kHoursInDay = 24;
constexpr int kLastCloudy = 4;

bool IsWintry(int id) { return id == 8 || id == 9; }

// The number of starts at or before the hour, less one, is the slot. An hour before the first
// start counts none and wraps round to the last slot, which therefore runs past midnight. The
// starts must be in ascending order for the search.
size_t SlotOf(float hours) {
  constexpr float kRounding = 1e-4f;  // a slot's hour has been through the slider as a share of the day
  const auto& starts = UIWeather::kSlotHours;
  const auto begun =
      static_cast<size_t>(std::ranges::upper_bound(starts, hours + kRounding) - starts.begin());
  return (begun + starts.size() - 1) % starts.size();
}

}  // namespace

void UIWeather::OnStart() {
  After("DelayInit", 1, [this] { DelayInit(); });
}

void UIWeather::DelayInit() {
  Sky* sky = Sky::Instance;
  if (!sky) return;
  const int id = PlayerPrefsKey::WeatherID();
  if (id == kAutomatic) {
    // The automatic id and the flag are stored separately, so the flag is set here to agree before
    // it is read below.
    PlayerPrefsKey::SetIsAutoWeather(true);
  } else {
    sky->ChangeWeather(id);
  }
  sky->automatic_weather = PlayerPrefsKey::IsAutoWeather();
  // ChangeWeather is given just the id, so a saved wintry choice needs its season set and held
  // here, as SetWeatherID does.
  if (IsWintry(id) && !sky->automatic_weather) {
    sky->season_cycle = false;
    sky->season = Season::kWinter;
  }
}

void UIWeather::Open(Object& page) {
  PlaySceneSound("ClickButton");
  if (Panel_Common) Panel_Common->SetActive(false);
  if (MiniMap) MiniMap->SetActive(false);
  page.SetActive(true);
  if (IsWalkScene) Service<TouchControls>().SetEnabled(false);
}

void UIWeather::ShowWeather() {
  app::Track("Click:ShowWeather");
  Open(*Panel_Weather);
  const int saved = PlayerPrefsKey::WeatherID();
  // SetWeatherID may have saved any of the cloudy ids, but they share one toggle, the one at
  // kCloudy.
  const int shown = saved >= kCloudy && saved <= kLastCloudy ? kCloudy : saved;
  if (shown >= 0 && shown <= kAutomatic && WeatherToggles[shown]) WeatherToggles[shown]->SetOn(true);
  if (!AdRect) return;
  // The native ad takes the banner's place only when the screen is taller than wide; otherwise the
  // page shows neither.
  if (Service<Screen>().Width() < Service<Screen>().Height()) {
    app::SwapBannerForNativeAd(AdRect);
  } else {
    app::HideBanner();
  }
}

void UIWeather::ShowTime() {
  app::Track("Click:ShowTime");
  Open(*Panel_Time);
  // The slider holds a share of the day: 6 o'clock becomes 0.25.
  if (Sky::Instance) sliderTime->SetValue(Sky::Instance->Hour() / kHoursInDay);
}

void UIWeather::SetWeatherID(int id) {
  PlaySceneSound("ClickButton");
  app::Track(fmt::format("Click:SetWeatherID:{}", id));
  if (id == kCloudy) id = Rng().Range(kCloudy, kLastCloudy + 1);
  PlayerPrefsKey::SetWeatherID(id);
  PlayerPrefsKey::SetIsAutoWeather(false);
  if (Sky* sky = Sky::Instance) {
    sky->automatic_weather = false;
    sky->ChangeWeather(id);
    // Wintry weather holds the season at winter. Other choices let the seasons run again, starting
    // from spring.
    sky->season_cycle = !IsWintry(id);
    sky->season = IsWintry(id) ? Season::kWinter : Season::kSpring;
  }
}

void UIWeather::AutoWeather() {
  PlayerPrefsKey::SetWeatherID(kAutomatic);
  PlayerPrefsKey::SetIsAutoWeather(true);
  if (Sky* sky = Sky::Instance) sky->season_cycle = sky->automatic_weather = true;
}

void UIWeather::ChangeTimeSlider() {
  constexpr float kLeastShare = 0.01f;
  // The lowest share of 0.01 stands for 0.24 hours, about 14 minutes past midnight.
  if (sliderTime->Value() < kLeastShare) sliderTime->SetValue(kLeastShare);
  const float hours = sliderTime->Value() * kHoursInDay;
  if (Sky::Instance) Sky::Instance->SetHour(hours);
  const size_t slot = SlotOf(hours);
  ImageBack->sprite = ImagerSet[slot];
  TimeToggles[slot]->SetOn(true);
}

void UIWeather::ChangeTimeClick(int index) {
  PlaySceneSound("ClickButton");
  sliderTime->SetValue(index >= 0 && index < std::ssize(kSlotHours) ? kSlotHours[index] / kHoursInDay : 0);
  app::Track(fmt::format("Click:ChangeTimeClick:{}", index));
  if (index != 0) ShowDueAdThen(app::HideLoadingMask);
}

void UIWeather::Hide() {
  PlaySceneSound("ClickButton");
  if (AdRect && app::MobileAdsManager::Instance) app::MobileAdsManager::Instance->HideNativeAd();
  if (Panel_Weather->IsActive()) {
    Panel_Weather->SetActive(false);
    // False means that no ad will call back, so the main view has to return right away. This also
    // lifts a loading mask put up before the ad failed to show.
    if (!ShowDueAdThen([this] { DelayShowMain(); })) DelayShowMain();
  }
  if (Panel_Time->IsActive()) {
    Panel_Time->SetActive(false);
    DelayShowMain();
  }
}

bool UIWeather::ShowDueAdThen(std::function<void()> closed) {
  if (!PlayerPrefsKey::MeetAdInterval() || !app::IsInterstitialReady()) return false;
  app::ShowLoadingMask();
  return app::ShowInterstitialThen("", *this, std::move(closed));
}

void UIWeather::DelayShowMain() {
  app::HideLoadingMask();
  if (IsWalkScene) Service<TouchControls>().SetEnabled(true);
  if (MiniMap) MiniMap->SetActive(true);
  // A subscriber takes over what is shown next, so the common panel stays hidden here.
  if (returned_to_hub.HasSubscribers()) {
    returned_to_hub.Raise();
  } else if (Panel_Common) {
    Panel_Common->SetActive(true);
  }
  if (IsShowBanner) app::ShowBanner();
}

}  // namespace world
