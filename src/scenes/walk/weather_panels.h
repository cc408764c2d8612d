#pragma once

#include "world/hud/ui_weather.h"

namespace scenes {

// Adds "Panel_Weather" to a canvas, with the weather page and the time page, both closed. `common_panel` is
// hidden while one is open. It is set up for the main scene, which listens to `returned_to_hub`. The scene
// also needs art::AddSky.
world::UIWeather& AddWeatherPanels(platform::Object& canvas, platform::Object& common_panel);

}  // namespace scenes
