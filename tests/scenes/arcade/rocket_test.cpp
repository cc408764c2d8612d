/*
 * Plays the rocket game by taps and scripts, from the launch pad to a crash, an abandoned flight
 * or the top of the shaft, and checks fuel, pay, records and upgrades on the way. GetReady starts
 * a flight and finds the ship; the other helpers work through that handle, so it must be called
 * first, and again after a scene is loaded. Boost is the one way the helpers fly, while Heading
 * picks its direction and State tells whether the flight is still on.
 */
#include <set>

#include "minigames/arcade/rocket/economy.h"
#include "minigames/arcade/rocket/gui_manager.h"
#include "minigames/arcade/rocket/obstacle_creator.h"
#include "minigames/arcade/rocket/pick_ups.h"
#include "minigames/arcade/rocket/ship_controller.h"
#include "scenes/arcade/arcade_bed.h"

namespace minigames::rocket {
namespace {

using namespace platform;

class RocketTest : public testing_support::ArcadeBed {
 protected:
  // The Understood button is only there on some entries, so it is tapped if found. The handle is
  // looked up anew because a loaded scene has its own ship.
  void GetReady() {
    if (FindObject("Understood")) Play("tap Understood\nwait 0.3");
    Play("tap Play\nwait 0.3");
    ship_ = Find<ShipController>();
  }

  // The tap lands three units above the ship, so a sideways value of 1.5 aims about 27 degrees off
  // straight up.
  void Boost(float sideways = 0) { TapAt(ship_->object().Position() + Vec3(sideways, 3, 0)); }

  // Takes the three coins above the pad.
  void FlyToTheFirstCoins() {
    // The state is checked on each round, so a crash ends the loop instead of leaving it waiting
    // for coins that can't come.
    while (ship_->currentCoins < 3) {
      Boost();
      Play("wait 0.3");
      ASSERT_EQ(State(), "PLAYING");
    }
  }

  void Crash() {
    ship_->object().SetPosition({15.5f, 8, 0});
    Play("wait 0.5");
    ASSERT_EQ(State(), "ADS_SHOW");
  }

  // Heads for the nearest pick-up above, with fuel first when it is low, and away from obstacles.
  float Heading() const {
    const Vec3 here = ship_->object().Position();
    // With nothing to chase, the ship drifts back to the middle: at x = 5 the heading is -1. The 9
    // is also the reach, as anything that counts as farther is ignored.
    float heading = -0.2f * here.x, nearest = 9;
    for (PickUp* item : FindAll<PickUp>()) {
      const Vec3 gap = item->object().Position() - here;
      // Fuel counts at 0.3 of its distance, so a can 10 units away counts as 3 and beats a coin at
      // 4.
      const float distance = glm::length(gap) * (dynamic_cast<GasPowerUp*>(item) ? 0.3f : 1);
      // Only items in a cone above the ship qualify: one that is 2 to the side must be more than
      // 1.4 higher.
      if (gap.y > 0.7f * std::abs(gap.x) && distance < nearest) {
        nearest = distance;
        heading = gap.x;
      }
    }
    for (const Object* obstacle : ship_->shaft->object().Children()) {
      const Vec3 gap = obstacle->Position() - here;
      if (obstacle->Name() == "Balloon") continue;
      // This comes after the pick-ups so that dodging overrides them. An obstacle straight ahead,
      // with a gap of 0, sends the ship to the right.
      if (gap.y > 0 && gap.y < 5 && std::abs(gap.x) < 1.1f) heading = gap.x > 0 ? -3 : 3;
    }
    // Taking off the present sideways speed keeps the ship from overshooting. A heading of 3 at
    // speed 2 gives 1, while -3 at speed 2 gives -5, which is held to -3.5.
    return std::clamp(heading - ship_->object().Get<Body>()->Velocity().x, -3.5f, 3.5f);
  }

  std::string State() const { return ship_->stateMachine.CurrentState()->name; }

  Handle<ShipController> ship_;
};

TEST_F(RocketTest, TheMoonIsReachedByTapsAndContinues) {
  Enter("GameRocket", {});
  GetReady();
  int reward = 0;
  // The reward is worked out at the moment of winning, because the ship, and its coin count with
  // it, is gone when the loop ends.
  ship_->gui->won.Subscribe(*ship_, [&] { reward = RoundToInt(2 * ship_->currentCoins); });
  // The handle turns empty once the ship is gone, which is the way out after a win. The cap of
  // 1000 taps stops a flight that never gets there, and the assertion below then fails.
  for (int tap = 0; ship_ && tap < 1000; ++tap) {
    if (State() == "ADS_SHOW") {
      Play("until button WatchAd\nwait 0.5\ntap WatchAd\nuntil button CloseAd\ntap CloseAd\nwait 0.2");
      ASSERT_EQ(State(), "PLAYING");
      EXPECT_EQ(ship_->currentGas, ship_->totalGas);
    }
    Boost(Heading());
    Play("wait 0.4");
  }
  ASSERT_FALSE(ship_);
  Play("until text 100.00m\nuntil button Leave");
  EXPECT_GT(reward, 0);
  EXPECT_EQ(CoinsPaid(), reward);
  EXPECT_EQ(SavedAmount(kBestHeightKey), 100);
}

TEST_F(RocketTest, AChildWhoOnlyTapsAheadFliesAGoodWay) {
  constexpr int kFlights = 30;
  Enter("GameRocket");
  Random finger;
  std::vector<float> heights;
  for (int flight = 0; flight < kFlights; ++flight) {
    GetReady();
    while (ship_ && State() != "ADS_SHOW") {
      Boost(finger.Range(-1.5f, 1.5f));
      Play("wait 0.3");
    }
    // A flight that ended without a ship reached the top, so it counts as the full 100.
    heights.push_back(ship_ ? ship_->currentHeight : 100);
    Play("load GameRocket\nwait 1");
  }
  std::ranges::sort(heights);
  // After sorting, the front is the worst flight and index 15 of the 30 is the middle one.
  EXPECT_GT(heights.front(), 3.5f);
  EXPECT_GT(heights[kFlights / 2], 12);
}

TEST_F(RocketTest, ADeclinedRunIsRecordedAndPaidOnce) {
  Enter("GameRocket");
  GetReady();
  FlyToTheFirstCoins();
  ship_->astronauts = 2;
  Crash();
  Play("tap Decline\nwait 0.3\ntap Pause\nwait 0.5\ntap EndFlight\nwait 1\ntap Leave\nuntil scene Games");
  // Three coins pay six, the same doubling as in a won flight; the two astronauts are saved but
  // add nothing to the pay.
  EXPECT_EQ(CoinsPaid(), 6);
  EXPECT_EQ(SavedAmount("astronauts"), 2);
  const float best = SavedAmount(kBestHeightKey);
  EXPECT_GT(best, 1);

  // The wallet is kept, but is not paid again; and a lower flight leaves the record.
  Play("load GameRocket\nwait 1");
  GetReady();
  Play("tap Pause\nwait 0.5\ntap EndFlight\nwait 1");
  EXPECT_EQ(Economy::Instance().GetFM(), 3);
  EXPECT_EQ(CoinsPaid(), 6);
  EXPECT_EQ(SavedAmount(kBestHeightKey), best);
  Play("tap Again\nwait 1");
  // Whatever is left in the wallet is lost when a new flight is started with Again.
  EXPECT_EQ(Economy::Instance().GetFM(), 0);
}

TEST_F(RocketTest, AnUpgradeIsEarnedBoughtAndKept) {
  Enter("GameRocket");
  GetReady();
  FlyToTheFirstCoins();
  Play("tap Pause\nwait 0.5\ntap EndFlight\nwait 1\ntap Shop\nwait 1");
  // The three coins don't stretch to GAS_1, which brings up the notice, but they do buy MAGNET_1
  // and leave the wallet at 0.
  Play("tap GAS_1\nuntil text More coins\nwait 0.5\ntap CloseNoCoins\nwait 0.5");
  Play("tap MAGNET_1\nuntil text In Use\nwait 2.5");
  EXPECT_EQ(Economy::Instance().GetFM(), 0);
  EXPECT_TRUE(FindObject("Upgrade")) << "the preview shows the part";

  Enter("GameRocket");
  EXPECT_FALSE(FindObject("Understood"));
  PlayerEquip::Instance().Equip("GAS_2");
  PlayerEquip::Instance().Equip("THRUST_1");
  GetReady();
  const float tank = ship_->totalGas;
  // A coin placed 1.6 to the side must move towards the ship, which shows that the magnet bought
  // earlier still works after entering again.
  Object& coin = Instantiate(ship_->shaft->powerUps.front(), {1.6f, 0.5f, 0});
  Boost();
  EXPECT_LT(coin.Position().x, 1.6f);
  // GAS_2 adds 150 on top of totalGas, and the single boost has used 5.
  EXPECT_EQ(ship_->currentGas, tank + 150 - 5);
  // Force times one physics step is the speed it gives a unit mass; with THRUST_1 the ship must
  // exceed that by more than half.
  EXPECT_GT(ship_->object().Get<Body>()->Velocity().y, 1.5f * ship_->jumpForce * kPhysicsStepSeconds);
}

TEST_F(RocketTest, NothingPilesUpInAPauseAndNoRowIsSkipped) {
  Enter("GameRocket");
  GetReady();
  Boost();
  const Body& body = *ship_->object().Get<Body>();
  const float gas = ship_->currentGas;
  // The tap at 20 500 falls within the pause. If it were kept for later, it would burn fuel on
  // resuming.
  Play("tap Pause\nwait 0.5\ntap 20 500\nwait 10\ntap Resume\nwait 0.1");
  EXPECT_EQ(ship_->currentGas, gas);
  // The ship is still rising, so the ten seconds of pause were not made up as ten seconds of
  // falling.
  EXPECT_GT(body.Velocity().y, 1);

  // The jump to height 25 passes many rows at once, and each must still be built. Blocks at x = 16
  // stand for their row, and the set counts a row once: 39 - 11 + 1 = 29.
  ship_->object().SetPosition({20, 25, 0});
  Frame();
  Frame();
  std::set<int> walled_rows;
  for (const Object* block : ship_->shaft->object().Children()) {
    if (block->Position().x == 16) walled_rows.insert(block->Position().y);
  }
  EXPECT_EQ(walled_rows.size(), 29u) << "rows 11 to 39";
}

TEST_F(RocketTest, AnEmptyTankHasOneGraceForTheWholeRun) {
  Enter("GameRocket");
  GetReady();
  Boost();
  // A boost costs 5, so the first takes the tank from 3 to -2. The second finds it empty and must
  // cost nothing more.
  ship_->currentGas = 3;
  Boost();
  Boost();
  EXPECT_EQ(ship_->currentGas, -2);
  Play("wait 4.7");
  EXPECT_EQ(State(), "PLAYING") << "nor does the ground do harm";
  Play("wait 0.4");
  EXPECT_EQ(State(), "ADS_SHOW");

  // The run goes on after the reward, but its grace is already spent, so an empty tank now ends it
  // within a frame.
  Find<DroviaAdsShow>()->RewardAdsCall();
  ship_->currentGas = 0;
  Frame();
  EXPECT_EQ(State(), "ADS_SHOW");
}

}  // namespace
}  // namespace minigames::rocket
