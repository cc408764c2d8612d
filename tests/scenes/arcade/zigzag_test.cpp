/*
 * Drives the zigzag car along its generated road and checks speed, score, pay, and the ways back
 * into a run after a fall. TakeCorners steers by looking at the road under the car and tapping at
 * each corner, and Fall waits until Driving gives no car. A test therefore has to tap Play before
 * using either. Nobody steers once TakeCorners returns, so the car soon runs off the road by
 * itself.
 */
#include "minigames/arcade/zigzag/qelv_game_controller.h"
#include "platform/device/preferences.h"
#include "platform/physics/physics.h"
#include "scenes/arcade/arcade_bed.h"
#include "scenes/arcade/zigzag/parts.h"

namespace {

using namespace platform;
using minigames::zigzag::QelvGameController;

class Zigzag : public testing_support::ArcadeBed {
 protected:
  static QelvGameController& Game() { return *Find<QelvGameController>(); }

  // Turns in the middle of each corner.
  void TakeCorners(int count) {
    // The car stays over one corner for several frames, so the last one is remembered; a second
    // tap there would turn the car again.
    const Object* taken = nullptr;
    while (count > 0) {
      ASSERT_TRUE(Game().Driving()) << count << " corners to go";
      const Object& car = Game().Driving()->object();
      // The probe sits 0.9 behind the car's origin, so a corner is noticed only when the car is
      // well onto it.
      const auto below = OverlapSphere(car.ToWorld(-0.9f * kForward), 0.01f,
                                       {.layers = LayerMask::Of(scenes::zigzag::kRoadLayer)});
      if (below.empty() || below[0]->object().Tag() != scenes::zigzag::kCornerTag ||
          &below[0]->object() == taken) {
        Frame();
        continue;
      }
      taken = &below[0]->object();
      Play("tap 270 600");
      --count;
    }
  }

  void Fall() {
    ASSERT_TRUE(player_->Until([] { return !Game().Driving(); }));
  }
};

TEST_F(Zigzag, ALongDriveSpeedsUpKeepsItsRecordAndPaysOnce) {
  Enter("GameCar");
  EXPECT_EQ(Game().Coins(), 1);
  Play("tap Play");
  TakeCorners(30);
  EXPECT_GT(Time::Scale(), 1.15f);
  EXPECT_LT(AllObjects().size(), 2500u) << "the road behind is cleared away";
  Play("until button Again\nwait 1");
  const int score = Game().Score(), coins = Game().Coins();
  EXPECT_FALSE(FindObject("Continue")) << "there is no ad to watch";
  // The exit is asked for directly and then again with the escape key, and the coins must still be
  // paid only once.
  Game().ExitLittleGame();
  Play("key escape\nuntil scene Games");
  EXPECT_EQ(CoinsPaid(), coins);

  Enter("GameCar");
  EXPECT_EQ(Prefs().GetInt("GameCar_HighScore"), score);
  EXPECT_EQ(log_.Errors(), 0);
}

TEST_F(Zigzag, AnAdPutsTheCarBackOnTheRoadWhateverIsTappedAfterTheFall) {
  Enter("GameCar", {});
  Play("tap Play");
  TakeCorners(1);
  for (int fall = 0; fall < 2; ++fall) {
    Fall();
    // A turn after the fall must not disturb the car that the ad brings back.
    Game().TurnPlayer();
    const int score = Game().Score();
    // Two ads are closed here: one that follows the fall, and one watched for the sake of
    // continuing.
    Play(
        "until button CloseAd\ntap CloseAd\nuntil button Continue\nwait 1\ntap Continue\nwait 1\ntap "
        "WatchAd");
    Play("until button CloseAd\ntap CloseAd\nuntil button Play\nwait 1");
    EXPECT_FALSE(FindWithTag("GameTag1"));
    EXPECT_EQ(Game().Score(), score);
    Play("tap Play\nwait 1.5");
    ASSERT_TRUE(Game().Driving());
    EXPECT_GT(Game().Score(), score);
  }
}

TEST_F(Zigzag, ACarThatIsTurnedBackAtTheVeryEdgeStaysOnTheRoad) {
  Enter("GameCar");
  Play("tap Play\ntap 270 600\nwait 0.2");
  Game().Driving()->turnSpeed = 5;  // a wide swing, which would carry it over
  Game().Driving()->object().SetPosition({1.2f, 0, 0});
  Play("tap 270 600\nwait 0.5");
  EXPECT_TRUE(Game().Driving());
}

TEST_F(Zigzag, GivingUpEndsTheRunAtOnceAndPlayingAgainPays) {
  Enter("GameCar");
  Play("tap Play\nwait 0.3\nkey escape\nwait 1\ntap No\nwait 0.3");
  // Answering No must set the clock going at normal speed again.
  EXPECT_EQ(Time::Scale(), 1);
  Play("tap Exit\nwait 1\ntap Yes\nwait 1\ntap Again\nuntil button Play");
  // The one coin is what a run has from its start, as the first test shows.
  EXPECT_EQ(CoinsPaid(), 1);
}

}  // namespace
