/*
 * Keeps the hour, season and weather of a scene and turns them into its light, fog and sky
 * colours. After each frame PassTime advances the clocks and moves the shown weather towards the
 * chosen preset, then Illuminate works out the scene's Environment afresh from the result. The
 * hour picks a blend of two entries in a table of daylight, over which gloom, fog and lightning
 * are laid. If the main camera is below the water level, Submerge replaces much of that at the
 * end.
 */
#include "platform/services/sky.h"

#include <array>

#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"

namespace platform {
namespace {

constexpr float kHoursInDay = 24;
constexpr float kFadeSeconds = 2;
constexpr float kSnowSettleSeconds = 3;
constexpr float kWeatherSeconds = 100;
constexpr float kSeasonSeconds = 600;

// PassTime fades the amounts listed here. One that is left out would keep the value it had in the
// first preset.
constexpr std::array kAmounts = {&Weather::clouds, &Weather::gloom,     &Weather::fog,
                                 &Weather::wind,   &Weather::rain,      &Weather::snow,
                                 &Weather::leaves, &Weather::lightning, &Weather::rainbow};

struct Daylight {
  float hour;
  Color zenith, horizon, sunlight, ambient, cloud;
  float night;
};

// Night is a bright moonlit blue: a child must still see the game.
constexpr Daylight Night(float hour) {
  return {hour, Rgb(0x141C5C), Rgb(0x3F4C9E), Rgb(0x38404D), Rgb(0x7585D1), Rgb(0x6673B5), 1};
}

// The hours must ascend from 0 to 24. Both ends are the same night, so midnight passes without a
// jump.
constexpr std::array kDay = {
    Night(0),
    Night(4.5f),
    Daylight{6, Rgb(0x7A9BEB), Rgb(0xFFCDB8), Rgb(0x73523D), Rgb(0xBDB3D6), Rgb(0xFFE0E3), 0},
    Daylight{8.5f, Rgb(0x4DA3FA), Rgb(0xD6F0FF), Rgb(0x665738), Rgb(0xADBAD9), Rgb(0xFFFFFF), 0},
    Daylight{12, Rgb(0x3396FA), Rgb(0xC7EDFF), Rgb(0x66593D), Rgb(0xB0BDD9), Rgb(0xFFFFFF), 0},
    Daylight{15, Rgb(0x47A0E6), Rgb(0xFFF0C2), Rgb(0x7D5C29), Rgb(0xB5B0BA), Rgb(0xFFF5DB), 0},
    Daylight{18, Rgb(0x6B66C7), Rgb(0xFFA673), Rgb(0x855229), Rgb(0xBDA3C2), Rgb(0xFFBDA3), 0.1f},
    Night(19.8f),
    Night(kHoursInDay),
};

Daylight DaylightAt(float hour) {
  // Finds the first entry later than `hour`, which must not be below 0, or to[-1] would precede
  // the table. The last entry is left out of the search, so after 19.8 the result is still a valid
  // one. At 7 the neighbours are 6 and 8.5, and t is 0.4.
  const auto to = std::ranges::upper_bound(kDay.begin(), kDay.end() - 1, hour, {}, &Daylight::hour);
  const Daylight& a = to[-1];
  const Daylight& b = *to;
  const float t = InverseLerp(a.hour, b.hour, hour);
  return {hour,
          Lerp(a.zenith, b.zenith, t),
          Lerp(a.horizon, b.horizon, t),
          Lerp(a.sunlight, b.sunlight, t),
          Lerp(a.ambient, b.ambient, t),
          Lerp(a.cloud, b.cloud, t),
          Lerp(a.night, b.night, t)};
}

// From the east over the south to the west. Scenes look north, so faces stay lit; it never lies quite flat.
Vec3 ToSun(float hour, float night) {
  // The arc runs from 15 degrees at 6 through 90 at noon to 165 at 18. As `night` nears 1 the
  // direction settles on a fixed one, whatever the hour.
  const float arc = Radians(Lerp(15, 165, InverseLerp(6, 18, hour)));
  return Lerp(Vec3(std::cos(arc), 0.12f + 0.85f * std::sin(arc), -0.55f), Vec3(-0.4f, 0.8f, -0.45f), night);
}

// A double blink every few seconds, soft enough not to frighten.
float Flash(float now) {
  const float phase = Repeat(now, 6.5f);
  // The second blink comes 0.4 seconds after the first, weaker but wider.
  return std::max(SmoothStep(0.12f, 0, std::abs(phase - 2)),
                  0.7f * SmoothStep(0.2f, 0, std::abs(phase - 2.4f)));
}

// Under water the hour tints the light, gloom darkens it, fog makes the water milky and winter makes it icy.
void Submerge(Environment& air, const Daylight& day, const Weather& weather, float flash) {
  // Relies on Illuminate having filled `air`, as it reads the lying snow from there. The snow may
  // be cleared only after both water colours are mixed, or winter would leave no trace in them.
  const Color dim = Lerp(kWhite, Rgb(0x596699), day.night);
  const auto weathered = [&](uint32_t clear, uint32_t overcast) {
    Color water = Lerp(Lerp(Rgb(clear), Rgb(overcast), weather.gloom), Rgb(0xA8E0DB), weather.fog * 0.7f);
    water = Lerp(Lerp(water, Rgb(0xC2E3FF), air.snow * 0.5f), day.horizon, 0.15f * (1 - day.night));
    return Lerp(water * dim, kWhite, flash * 0.3f);
  };
  air.zenith = weathered(0x8CF2F2, 0x3D7A99);
  air.horizon = weathered(0x0A9BD9, 0x14527D);
  air.sky_ambient = Lerp(Rgb(0xB3CCE0), Rgb(0x6B8FD1), std::max(day.night, weather.gloom * 0.6f));
  air.ground_ambient = air.sky_ambient * Color{0.75f, 0.85f, 0.9f};
  air.sun_disc.a = air.moon = air.stars = air.snow = 0;
  // These distances replace those derived from view_distance: clear water fades between 35 and
  // 230, the foggiest between 20 and 130.
  air.fog_start = Lerp(35, 20, weather.fog);
  air.fog_end = Lerp(230, 130, weather.fog);
}

}  // namespace

// The first weather is in full force from the start, without a fade. An index outside the presets
// throws.
Sky::Sky(std::vector<Weather> presets, int first)
    : presets_(std::move(presets)), weather_id_(first), present_(presets_.at(first)) {}

void Sky::ChangeWeather(int id) {
  if (id < 0 || id >= std::ssize(presets_)) return LogWarning("There is no weather {}", id);
  weather_id_ = id;
  // The age restarts even when the same weather is chosen, which puts off the next automatic pick.
  weather_age_ = 0;
}

// Wrapping keeps the hour in the range that DaylightAt needs: 25.5 becomes 1.5.
void Sky::SetHour(float hour) { hour_ = Repeat(hour, kHoursInDay); }

bool Sky::IsUnderWater() const {
  const Camera* camera = Camera::Main();
  return water_level && camera && camera->object().Position().y < *water_level;
}

void Sky::OnCreate() {
  Instance = this;
  // One draw seeds a generator of the sky's own, which PickWeather then uses.
  random_ = Random(Rng().Bits());
  // Fills the environment at once, ahead of the first OnAfterFrame.
  Illuminate();
}

void Sky::OnAfterFrame() {
  PassTime(Time::Delta());
  Illuminate();
}

void Sky::PassTime(float seconds) {
  // Zero or less stops the clock and avoids the division. At 60, a whole day takes 1440 seconds of
  // game time.
  if (seconds_per_hour > 0) SetHour(hour_ + seconds / seconds_per_hour);
  if (season_cycle && (season_age_ += seconds) >= kSeasonSeconds) {
    season_age_ = 0;
    // Counts on the seasons being numbered in sequence with winter last.
    season = season == Season::kWinter ? Season::kSpring : static_cast<Season>(static_cast<int>(season) + 1);
  }
  if (automatic_weather && (weather_age_ += seconds) >= kWeatherSeconds) PickWeather();

  for (const auto amount : kAmounts) {
    // The pace is fixed, not the duration: a change from 0 to 1 takes 2 seconds, one from 0 to 0.3
    // takes 0.6.
    present_.*amount = MoveTowards(present_.*amount, presets_[weather_id_].*amount, seconds / kFadeSeconds);
  }
  lying_snow_ = MoveTowards(lying_snow_, season == Season::kWinter ? 1 : 0, seconds / kSnowSettleSeconds);
}

void Sky::PickWeather() {
  constexpr int kFairTickets = 3;
  std::vector<int> tickets;
  for (int id = 0; id < std::ssize(presets_); ++id) {
    const Weather& weather = presets_[id];
    // Passes over the current weather, and over rain in winter or snow in the other seasons.
    if (id == weather_id_ || (season == Season::kWinter ? weather.rain : weather.snow) > 0) continue;
    // Two fair presets and a gloomy one make 3 + 3 + 1 tickets, so the gloomy one comes up once in
    // seven picks on average.
    tickets.insert(tickets.end(), weather.gloom + weather.fog < 0.25f ? kFairTickets : 1, id);
  }
  // With no candidate the current weather is chosen again, which restarts its age, so the next try
  // comes after another full term.
  ChangeWeather(tickets.empty() ? weather_id_ : random_.Pick(tickets));
}

void Sky::Illuminate() {
  const Daylight day = DaylightAt(hour_);
  const float gloom = present_.gloom;
  const float flash = present_.lightning * Flash(Time::Now());
  const Color dim = Lerp(kWhite, Rgb(0x4D5799), day.night);
  const Color mist = Rgb(0xE8EEF5) * dim;
  // The order matters: mist covers the overcast colour, and the flash comes last so that it
  // brightens both. The clear colour already carries the hour, so only the other two are dimmed
  // for night.
  const auto weathered = [&](Color clear, uint32_t overcast, float misted) {
    return Lerp(Lerp(Lerp(clear, Rgb(overcast) * dim, gloom), mist, present_.fog * misted), kWhite,
                flash * 0.45f);
  };
  night_ = day.night;
  cloud_color_ = weathered(day.cloud, 0x6B7594, 0.9f);

  Environment& air = SceneEnvironment();
  air.zenith = weathered(day.zenith, 0x4A5675, 0.8f);
  air.horizon = weathered(day.horizon, 0x93A3BD, 0.95f);
  air.to_sun = ToSun(hour_, night_);
  // Full gloom leaves 0.3 of the sunlight; full fog without gloom leaves 0.58.
  air.sunlight = day.sunlight.Shaded(1 - 0.7f * std::max(gloom, present_.fog * 0.6f));
  air.sky_ambient = Lerp(day.ambient.Shaded(1 - 0.1f * gloom + 0.1f * present_.fog), kWhite, flash * 0.4f);
  air.ground_ambient = air.sky_ambient * Color{1, 0.84f, 0.73f};
  air.shadow_strength = 1 - 0.6f * gloom;
  const float clear = (1 - gloom) * (1 - present_.fog);
  air.sun_disc.a = (1 - night_) * clear;
  // Squaring brings the moon and stars out late in the dusk: at a night of 0.5 they have a quarter
  // of their strength.
  air.moon = air.stars = night_ * night_ * clear;
  air.to_moon = {-0.17f, 0.25f, 0.95f};
  air.fog_start = view_distance * Lerp(0.3f, 0.005f, std::max(present_.fog, gloom) * 1.5f);
  // Gloom draws in only the start of the fog, while fog draws in the end too: to about 0.41 of
  // view_distance at 0.5 and to 0.17 at 1.
  air.fog_end = view_distance * std::pow(0.17f, present_.fog);
  air.wind = Vec3(1, 0, 0.4f) * (0.7f + 2 * present_.wind);
  air.snow = lying_snow_;
  // Must stay last, since it overwrites values set above.
  if (IsUnderWater()) Submerge(air, day, present_, flash);
}

}  // namespace platform
