/*
 * Builds the two pages on which the weather and the time of day are chosen, and wires them to one
 * UIWeather. AddWeatherPanels makes that object first, because each page hangs under it and stores
 * its widgets in its fields. Taps and slider moves then go straight to its methods, so no choice
 * is kept here. A PagePlacer on each page sets the card's place again as frames go by, from the
 * size of the room.
 */
#include "scenes/walk/weather_panels.h"

#include "app/services/ads/ads.h"
#include "platform/ui/theme.h"

namespace scenes {

using namespace platform;
using world::UIWeather;

namespace {

struct WeatherChoice {
  // Both the argument to SetWeatherID and the key in WeatherToggles, so it need not follow the
  // order of the table.
  int id;
  const char* name;
  const char* icon;
};

constexpr WeatherChoice kWeathers[] = {{0, "Sunny", "sun"},
                                       {UIWeather::kCloudy, "Cloudy", "partly_cloudy"},
                                       {10, "Rainbow", "rainbow"},
                                       {5, "Fog", "fog"},
                                       {6, "Rain", "rain"},
                                       {7, "Storm", "storm"},
                                       {8, "Snow", "snow"},
                                       {9, "Blizzard", "blizzard"},
                                       {UIWeather::kAutomatic, "AutoWeather", "wand"}};

struct TimeChoice {
  const char* name;
  const char* icon;
  const char* picture;
};

// The order matters here: an entry's index is the slot given to ChangeTimeClick and used for
// TimeToggles and ImagerSet, so Night is 3.
constexpr TimeChoice kTimes[] = {{"Morning", "sunrise", "walk/morning.svg"},
                                 {"Noon", "sun", "walk/noon.svg"},
                                 {"Afternoon", "sunset", "walk/afternoon.svg"},
                                 {"Night", "moon", "walk/night.svg"}};

// Keeps a page above the native ad. A wide screen shows none and has less height, so there the page sinks and
// shrinks to leave the pet's face free.
class PagePlacer : public Component {
 public:
  // Places the page as soon as it is enabled, without waiting for its first frame.
  void OnEnable() override { OnFrame(); }
  void OnFrame() override {
    constexpr float kWideScale = 0.62f, kWideFloor = 130;
    // The Popup must be on the same object; AddPage adds the placer to the page's root for that.
    Popup& popup = *object().Get<Popup>();
    const Vec2 room = WidgetOf(*this).Size(), card = popup.card->Size();
    const bool wide = room.x > room.y;
    const float scale = wide ? kWideScale : 1;
    const float floor = wide ? kWideFloor : app::kNativeAdHeight + theme::kMargin;
    // Makes card and margins together fill the room as measured at the chosen scale. In a wide
    // room 1080 high, a 540 card gets (1080 / 0.62 - 540) / 2, about 601.
    popup.margin.y = (room.y / scale - card.y) / 2;
    // The pivot is the card's centre, so half the scaled height goes on top of the floor: 130 +
    // 0.62 * 540 / 2 = 297.4 puts the lower edge at 130.
    popup.card->SetAnchoredPosition({0, floor + scale * card.y / 2});
  }
};

// A page lies low and dims nothing, so that the sky is seen to change.
theme::Panel AddPage(UIWeather& weather, const char* name, Wording title, float height) {
  theme::Panel page = theme::AddPanel(weather.object(), name, std::move(title), {1000, height},
                                      {.ribbon = palette::kBlue, .dims = false});
  WidgetOf(page.popup).blocks_pointer = true;
  page.popup.card->SetPlace({anchor::kBottom, anchor::kBottom, anchor::kCenter, {}, {1000, height}});
  page.root.Add<PagePlacer>();
  page.close->object().SetName(std::string("Close") + name);
  // Drops what was subscribed to the button before, so that closing goes through Hide alone.
  page.close->clicked.Clear();
  page.close->clicked.Subscribe(weather, [&weather] { weather.Hide(); });
  page.body.Add<ToggleGroup>();
  return page;
}

void AddWeatherPage(UIWeather& weather) {
  const theme::Panel page = AddPage(weather, "Weather", Term("Weather"), 540);
  weather.Panel_Weather = page.root;
  weather.AdRect = app::AddNativeAdRect(page.root);
  Object& grid = AddGrid(page.body, "Choices", Place::Fill(), 5, 14);
  for (const WeatherChoice& choice : kWeathers) {
    Toggle& toggle = theme::Choice(grid, choice.name, Place::Sized(166, 176), Icon(choice.icon), {});
    toggle.clicked.Subscribe(weather, [&weather, id = choice.id](bool) {
      // The automatic choice has a method of its own; its id is not passed on as a weather.
      id == UIWeather::kAutomatic ? weather.AutoWeather() : weather.SetWeatherID(id);
    });
    // Rainbow is third in the table, for example, but is found under 10.
    weather.WeatherToggles[choice.id] = toggle;
  }
}

void AddTimePage(UIWeather& weather) {
  const theme::Panel page = AddPage(weather, "Time", Term("Time of day"), 660);
  weather.Panel_Time = page.root;
  // Noon's picture stands here at first; the loop below hands over all four.
  weather.ImageBack = theme::Illustration(page.body, "Picture", Place::Top(200), kTimes[1].picture);
  weather.sliderTime = theme::AddSlider(page.body, "Hour", Place::Top(100, 210, 20), palette::kYellow);
  // The new value is not passed on, so ChangeTimeSlider has to get it elsewhere.
  weather.sliderTime->changed.Subscribe(weather, [&weather](float) { weather.ChangeTimeSlider(); });
  Object& row = AddRow(page.body, "Choices", Place::Bottom(180), 24);
  for (int slot = 0; slot < std::ssize(kTimes); ++slot) {
    Toggle& toggle =
        theme::Choice(row, kTimes[slot].name, Place::Sized(190, 176), Icon(kTimes[slot].icon), {});
    toggle.clicked.Subscribe(weather, [&weather, slot](bool) { weather.ChangeTimeClick(slot); });
    weather.TimeToggles[slot] = toggle;
    weather.ImagerSet[slot] = kTimes[slot].picture;
  }
}

}  // namespace

UIWeather& AddWeatherPanels(Object& canvas, Object& common_panel) {
  UIWeather& weather = AddWidget<UIWeather>(canvas, "Panel_Weather");
  weather.Panel_Common = common_panel;
  weather.IsWalkScene = false;
  AddWeatherPage(weather);
  AddTimePage(weather);
  return weather;
}

}  // namespace scenes
