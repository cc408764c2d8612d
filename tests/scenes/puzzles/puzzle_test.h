#pragma once

#include "app/services/player_prefs_key.h"
#include "minigames/common/hand_hint.h"
#include "platform/device/preferences.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspect.h"
#include "scenes/play_test.h"

namespace testing_support {

// Plays a game from the menu, once with ads and once without.
class PuzzleTest : public PlayTest, public testing::WithParamInterface<bool> {
 protected:
  bool HasAds() const { return GetParam(); }

  // Launches the app, again if it is running, and opens the game.
  void Enter(const std::string& scene) {
    Launch({HasAds() ? "ads=on" : "ads=off"});
    Play("load Games\nwait 1\ntap " + scene + "\nuntil scene " + scene + "\nwait 0.5");
    coins_at_entry_ = app::PlayerPrefsKey::GetGameCoins();
  }

  // Taps a button once its panel has come to rest.
  void Press(const std::string& button) { Play("until button " + button + "\nwait 0.4\ntap " + button); }
  void CloseAnyAd() {
    Play("wait 0.5");
    if (platform::UncoveredPoint("CloseAd")) Press("CloseAd");
  }
  void Leave() {
    Press("Leave");
    CloseAnyAd();
    Play("until scene Games");
  }

  // How far the shared balance has risen in this launch.
  int Paid() const { return app::PlayerPrefsKey::GetGameCoins() - coins_at_entry_; }
  static int Saved(std::string_view key) { return platform::Prefs().GetInt(key); }
  static platform::Vec2 PixelOf(platform::Vec3 point) { return drive::FlipY(minigames::ScreenPoint(point)); }

  void TearDown() override {
    PlayTest::TearDown();
    EXPECT_FALSE(log_.Logged("There is no sound"));
  }

 private:
  int coins_at_entry_ = 0;
};

inline std::string AdsOnOrOff(const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; }

}  // namespace testing_support
