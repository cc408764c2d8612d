#pragma once

#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/random.h"
#include "platform/scene/component.h"

namespace platform {

// One kind of weather. Each number is an amount from 0 to 1.
struct Weather {
  float clouds = 0;
  float gloom = 0;  // greys the sky and hides the sun
  float fog = 0;
  float wind = 0;
  float rain = 0;
  float snow = 0;
  float leaves = 0;
  float lightning = 0;
  float rainbow = 0;
};

enum class Season { kSpring, kSummer, kAutumn, kWinter };

// A scene's weather and time of day. Each frame it writes their light, fog, wind and snow into the scene's
// Environment; clouds and rain are drawn by whoever reads Present().
class Sky : public Component {
 public:
  // The scene's sky, if it has one.
  static inline Handle<Sky> Instance;

  // A weather's id is its place in `presets`, which must not be empty. The sky starts with `first`.
  explicit Sky(std::vector<Weather> presets, int first = 0);

  // Now and then it picks another weather: snow in winter only, and fair weather most often.
  bool automatic_weather = false;
  bool season_cycle = true;
  Season season = Season::kSpring;
  float seconds_per_hour = 120;  // 0 stops the clock
  // How far one can see in clear air.
  float view_distance = 1000;
  // Below this world height the main camera is under water, and sees the sea's light in place of the sky's.
  std::optional<float> water_level;

  // Fades to a preset over a few seconds. An id that is not in the list is logged and changes nothing.
  void ChangeWeather(int id);
  int WeatherId() const { return weather_id_; }
  // The weather as it is now, on its way to the chosen one.
  const Weather& Present() const { return present_; }

  float Hour() const { return hour_; }
  // Wraps into 0..24.
  void SetHour(float hour);

  // 0 by day, 1 at night.
  float Night() const { return night_; }
  Color CloudColor() const { return cloud_color_; }
  bool IsUnderWater() const;

  void OnCreate() override;
  void OnAfterFrame() override;

 private:
  void PassTime(float seconds);
  void PickWeather();
  void Illuminate();

  std::vector<Weather> presets_;
  int weather_id_;
  Weather present_;
  float hour_ = 10;
  float night_ = 0;
  float lying_snow_ = 0;
  float weather_age_ = 0;
  float season_age_ = 0;
  Color cloud_color_;
  Random random_;  // its own, so that the weather never changes the course of a game
};

}  // namespace platform
