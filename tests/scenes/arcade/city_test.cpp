/*
 * Plays the city game through its menus and checks the round clock, coins, pause, dash and the
 * buying of a skin. The tests drive the app by scripted taps and stick pushes, and look into the
 * scene's objects for what the screen does not show. A second launch stands for a restart, to
 * prove that a skin was saved.
 */
#include "app/services/player_prefs_key.h"
#include "companion/pet/init_skin.h"
#include "minigames/arcade/city/destructible_building.h"
#include "minigames/arcade/city/player_move.h"
#include "minigames/arcade/city/ui_destroy_scene.h"
#include "minigames/arcade/city/ui_select.h"
#include "platform/device/preferences.h"
#include "platform/render/material_library.h"
#include "scenes/play_test.h"

namespace {

using namespace minigames::DestroySpace;
using namespace platform;
using app::PlayerPrefsKey;

class CitySmash : public testing_support::PlayTest {
 protected:
  void Choose(std::vector<std::string> settings) {
    Launch(std::move(settings));
    Play("until scene OutDoor\nload SelectScene\nwait 1");
  }
  static Vec3 Hero() { return FindObject("Player")->Position(); }
};

TEST_F(CitySmash, ARoundPaysAsItGoesPausesAndEndsAfterTwoMinutes) {
  Launch({"ads=off"});
  Play("until button CloseWeather\ntap CloseWeather\nuntil button CitySmash\nwait 1\ntap CitySmash");
  Play("until scene SelectScene\nwait 1\ntap Play\nuntil text 02 : 00");
  const float start = Time::Now();
  const size_t buildings = FindAll<DestructibleBuilding>().size();
  Play("stick 0 1 15");
  EXPECT_LT(FindAll<DestructibleBuilding>().size(), buildings);
  EXPECT_GT(PlayerPrefsKey::GetGameCoins(), 200);

  Play("tap Pause\nwait 1");
  // A push on the stick during the pause must not turn the hero, neither at once nor on resuming.
  const Vec3 facing = FindObject("Player")->Forward();
  Play("stick 1 0 5\ntap Resume");
  EXPECT_EQ(FindObject("Player")->Forward(), facing);

  Play("stick 0 1 40\nstick 0.2 1 40\nuntil text 00 : 09\nuntil button Again");
  // The pause is left out of this figure although it lasted over six seconds, because game time
  // stands still in it.
  EXPECT_NEAR(Time::Now() - start, 121, 0.2f);
  EXPECT_LT(glm::length(Hero()), 120) << "the hedge holds";
  const int coins = PlayerPrefsKey::GetGameCoins();
  EXPECT_TRUE(player_->Shows(std::to_string(coins - 200)));

  const Vec3 rest = Hero();
  // Pausing after the round is over must do nothing, or the result would be left with the time
  // scale at 0.
  Find<UIDestroyScene>()->PauseMenu();
  Play("stick 0 1 1");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_LT(glm::distance(Hero(), rest), 1);
  Play("tap Again\nuntil text 02 : 00\ntap Pause\nwait 1\ntap Leave\nuntil scene SelectScene");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(log_.Errors(), 0);
}

TEST_F(CitySmash, TheClockWaitsForTheOpeningAdAndADashRunsItsCourse) {
  Choose({});
  Play("wait 15\ntap Play\nuntil button CloseAd\nwait 3");
  EXPECT_EQ(Find<UIDestroyScene>()->GameTime, 120);
  // The second tap lands in the middle of the dash. The hero keeps its speed, and the dash must
  // still be over 0.7 seconds later.
  Play("tap CloseAd\nuntil text 02 : 00\ntap Dash\nwait 0.4\ntap Dash");
  const PlayerMove& hero = *Find<PlayerMove>();
  EXPECT_NEAR(hero.velocityCurrent, 20, 2);
  EXPECT_GT(Hero().z, 8);
  Play("wait 0.7");
  EXPECT_FALSE(hero.IsDash);
}

TEST_F(CitySmash, ASkinIsSavedUpForBoughtSelectedAndWornOutdoors) {
  Choose({});
  PlayerPrefsKey::AddGameCoins(200);
  // Previous goes round from skin 1 to skin 6, which costs more than the coins at hand.
  Play("tap Previous\ntap Select\nuntil text Not enough\nwait 1");
  EXPECT_FALSE(UISelect::Owns(6));
  Play("tap WatchAd\nuntil button CloseAd\ntap CloseAd\nwait 1\ntap Select\nuntil text Select");
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
  // Buying does not put the skin on: skin 1 stays chosen until Select is tapped again.
  EXPECT_EQ(UISelect::Chosen(), 1);
  Play("tap Select\nuntil text Current\ntap Next\nuntil text Select\ntap Back\nuntil scene OutDoor");

  Launch({"ads=off"});
  Play("until scene OutDoor\nwait 1");
  EXPECT_EQ(Find<companion::InitSkin>()->SkinRender->material.texture,
            Service<MaterialLibrary>().Find("Skin/Skin_6")->texture);
}

}  // namespace
