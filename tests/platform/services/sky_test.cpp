/*
 * Drives a sky through simulated time and checks its weather, seasons and clock, partly through
 * the shared scene environment that it writes to. The fixture gives it three kinds of weather, and
 * the ids used in the tests are positions in that list.
 */
#include "platform/services/sky.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/render/environment.h"
#include "support/test_engine.h"

namespace platform {
namespace {

// The order must match the list given to the sky below.
enum { kFair, kRain, kSnow };

class SkyTest : public ::testing::Test {
 protected:
  testing_support::TestEngine engine_;
  Sky& sky_ = NewObject("Sky").Add<Sky>(std::vector<Weather>{{}, {.gloom = 1, .rain = 1}, {.snow = 1}});
};

TEST_F(SkyTest, WeatherFadesInAndAnUnknownOneChangesNothing) {
  sky_.ChangeWeather(kRain);
  // The list has ids 0 to 2, so this is ignored and the fade to rain goes on. Rain is half there
  // after 1 second and complete after 2.
  sky_.ChangeWeather(3);
  engine_.Wait(1);
  EXPECT_NEAR(sky_.Present().rain, 0.5f, 0.02f);
  engine_.Wait(1.1f);
  EXPECT_EQ(sky_.WeatherId(), kRain);
  EXPECT_EQ(SceneEnvironment().sun_disc.a, 0);
}

TEST_F(SkyTest, AutomaticWeatherSuitsTheSeason) {
  sky_.automatic_weather = true;
  // Otherwise the season could move on during the eight minutes.
  sky_.season_cycle = false;
  for (const Season season : {Season::kSpring, Season::kWinter}) {
    sky_.season = season;
    sky_.ChangeWeather(kFair);
    std::set<int> seen;
    for (int i = 0; i < 8; ++i) {
      engine_.Wait(60);
      seen.insert(sky_.WeatherId());
    }
    const bool winter = season == Season::kWinter;
    EXPECT_EQ(seen, (std::set<int>{kFair, winter ? kSnow : kRain}));
    EXPECT_EQ(SceneEnvironment().snow, winter ? 1 : 0);
  }
}

TEST_F(SkyTest, TheClockRunsThroughMidnight) {
  sky_.seconds_per_hour = 1;
  sky_.SetHour(23);
  engine_.Wait(2);
  // An hour lasts one second, so 23 + 2 wraps around to 1. Eight seconds later it is 9 and the
  // night is over.
  EXPECT_NEAR(sky_.Hour(), 1, 0.01f);
  EXPECT_EQ(SceneEnvironment().stars, 1);
  engine_.Wait(8);
  EXPECT_EQ(sky_.Night(), 0);
}

}  // namespace
}  // namespace platform
