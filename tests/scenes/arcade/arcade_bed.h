#pragma once

#include "app/services/player_prefs_key.h"
#include "minigames/common/hand_hint.h"
#include "platform/input/input.h"
#include "scenes/play_test.h"

namespace testing_support {

// Plays a game with a finger that can aim at things in the world.
class ArcadeBed : public PlayTest {
 protected:
  // Starts the app and opens the game from the menu.
  void Enter(const std::string& game, std::vector<std::string> settings = {"ads=off"}, uint64_t seed = 1) {
    Launch(std::move(settings), seed);
    Play(fmt::format("until scene OutDoor\nload Games\nwait 1\ntap {0}\nuntil scene {0}\nwait 1", game));
    coins_at_start_ = app::PlayerPrefsKey::GetGameCoins();
  }

  void Frame() { player_->Frame(); }

  void Touch(platform::TouchPhase phase, platform::Vec3 point) {
    platform::Service<platform::Input>().FeedTouch(0, phase, minigames::ScreenPoint(point));
    Frame();
  }

  void TapAt(platform::Vec3 point) {
    Touch(platform::TouchPhase::kBegan, point);
    Touch(platform::TouchPhase::kEnded, point);
  }

  int CoinsPaid() const { return app::PlayerPrefsKey::GetGameCoins() - coins_at_start_; }

 private:
  int coins_at_start_ = 0;
};

}  // namespace testing_support
