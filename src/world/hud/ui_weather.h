#pragma once

#include <array>

#include "platform/core.h"
#include "platform/ui/picture.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/widget.h"

namespace world {

// The pages on which the user picks the weather, which is saved, and the time of day, which is not. It drives
// the scene's Sky, in the main scene and in the walk scenes alike.
class UIWeather : public platform::Component {
 public:
  // Weather ids are the sky's presets. These have a meaning of their own here.
  static constexpr int kCloudy = 1;  // stands for any of 1 to 4
  static constexpr int kAutomatic = 11;
  // The hour at which each of the four slots of the day begins.
  static constexpr std::array<float, 4> kSlotHours = {6, 11, 15, 20};

  platform::Handle<platform::Object>
      Panel_Common;                            // the screen's usual controls, hidden while a page is open
  platform::Handle<platform::Object> MiniMap;  // likewise, if set
  platform::Handle<platform::Object> Panel_Weather, Panel_Time;
  std::array<platform::Handle<platform::Toggle>, kAutomatic + 1> WeatherToggles;  // by id; some are empty
  std::array<platform::Handle<platform::Toggle>, kSlotHours.size()> TimeToggles;
  platform::Handle<platform::Slider> sliderTime;  // the share of the day
  platform::Handle<platform::Picture> ImageBack;
  std::array<platform::Sprite, kSlotHours.size()> ImagerSet;
  platform::Handle<platform::Widget> AdRect;  // for a native ad under the weather page, if set
  bool IsWalkScene = true;                    // the touch controls are off while a page is open
  bool IsShowBanner = true;                   // once a page has closed

  // For the main scene, which brings its hub back and starts the chat. While nobody listens, a closed page
  // shows Panel_Common instead.
  platform::Event<> returned_to_hub;

  void ShowWeather();
  void ShowTime();
  // Closes either page; the weather page after an ad, if one is due.
  void Hide();

  // Bind these three to the user's clicks only, since code switches the toggles too.
  void SetWeatherID(int id);
  void AutoWeather();
  void ChangeTimeClick(int index);
  // For every change of the slider.
  void ChangeTimeSlider();

  void OnStart() override;

 private:
  void DelayInit();
  void Open(platform::Object& page);
  bool ShowDueAdThen(std::function<void()> closed);
  void DelayShowMain();
};

}  // namespace world
