/*
 * Checks that creatures are spawned up to their set numbers and reused after despawning, and that
 * water points and pop-up styles follow their rules. The constructor puts only Rex in the shared
 * pool and gives the spawner its player. Tests then ask for a respawn pass and wait, because the
 * spawns come in over time.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/ui/minimap.h"
#include "support/test_engine.h"
#include "world/effect_pool.h"
#include "world/spawning/spawn_points.h"

namespace world {
namespace {

using namespace platform;

class SpawningTest : public ::testing::Test {
 protected:
  SpawningTest() {
    ground_.SetLayer(kWalkLayer).Add<BoxCollider>(Vec3(4000, 2, 4000));
    SharedEffectPool().Add({"Rex", [](Object& rex) { rex.SetTag("Spawned").Add<MapMarker>(); }});
    spawner_.PlayerTrans = player_;
    // Steg is not in the pool, which its minimum of 0 allows. Rex is entry 1, the one the tests
    // change.
    spawner_.Dinos = {{.DinoName = "Steg", .MinNumber = 0}, {.DinoName = "Rex", .MinNumber = 3}};
  }

  static size_t Alive() { return FindAllWithTag("Spawned").size(); }

  testing_support::TestEngine engine_;
  Object& ground_ = NewObject("Ground");
  Object& player_ = NewObject("Player").SetPosition({-500, 0, 1000});
  SpawnManager& spawner_ = NewObject("Spawner").Add<SpawnManager>();
};

TEST_F(SpawningTest, PassesSpreadTheirSpawnsAndNeverOverfill) {
  spawner_.RespawnRange();
  spawner_.RespawnRange();
  engine_.Wait(1.1f);
  EXPECT_EQ(Alive(), 2u);
  engine_.Wait(3);
  // Both passes wanted the same three, so the count stops at 3 and not at 6.
  EXPECT_EQ(Alive(), 3u);
  for (const Object* rex : FindAllWithTag("Spawned")) {
    // The player stands at x = -500, yet x comes out as exactly MinPos, so it is held to that
    // bound.
    EXPECT_EQ(rex->Position().x, spawner_.MinPos);
    EXPECT_NEAR(rex->Position().y, 3, 0.05f);
    EXPECT_EQ(rex->Parent(), nullptr);
  }
  // Counts against the Rex entry though the names differ, and fills it up to 5 instead of adding 5
  // to the 3.
  spawner_.QuestSpawner("Big Rex", 5);
  spawner_.QuestSpawner("Nobody", 5);
  engine_.Wait(2);
  EXPECT_EQ(spawner_.Dinos[1].CurrentNumber, 5);
}

TEST_F(SpawningTest, ADespawnedCreatureIsUsedAgainWithItsMarkerBackOn) {
  spawner_.Dinos[1].MinNumber = 1;
  spawner_.RespawnRange();
  engine_.Wait(1);
  Object& rex = *FindWithTag("Spawned");
  Service<WalkEvents>().marker_off.Raise(rex);
  EXPECT_FALSE(rex.Get<MapMarker>()->active);
  // Raised twice for one creature: the second must not take the count below 0.
  for (int i = 0; i < 2; ++i) Service<WalkEvents>().despawned.Raise(rex, true);
  EXPECT_EQ(spawner_.Dinos[1].CurrentNumber, 0);
  EXPECT_EQ(Alive(), 0u);
  spawner_.RespawnRange();
  engine_.Wait(1);
  EXPECT_EQ(FindWithTag("Spawned"), &rex);
  EXPECT_TRUE(rex.Get<MapMarker>()->active);
}

TEST_F(SpawningTest, NothingSpawnsWithoutGroundOrAPointToSpawnAt) {
  spawner_.Dinos[1].IsRandomPoint = false;
  spawner_.RespawnRange();
  engine_.Wait(2);
  spawner_.Dinos[1].IsRandomPoint = true;
  ground_.SetLayer(kTreeLayer);
  spawner_.RespawnRange();
  engine_.Wait(2);
  EXPECT_EQ(spawner_.Dinos[1].CurrentNumber, 0);
  EXPECT_EQ(engine_.Errors(), 0);
}

TEST_F(SpawningTest, WaterPointsAvoidMarkedPlacesAndAreToppedUpInPairs) {
  Object& holder = NewObject("Water");
  auto& water = holder.Add<RandomWater>();
  water.WaterPoint = {"Drop", [](Object&) {}};
  water.RandomPoint = {ground_, player_};
  // One flag for two points: the first place is marked, so water may go only to the player's.
  water.HaveWater = {true};
  engine_.Frames(1);
  water.DestroyCall(*water.Waters[0]);
  engine_.Frames(1);
  ASSERT_EQ(holder.Children().size(), 3u);
  for (const Object* drop : holder.Children()) EXPECT_EQ(drop->Position(), player_.Position());
}

TEST(PopUpStyleTest, KillsWithinTenSecondsMakeAStreakAndUnsetColoursLinger) {
  PopUpStyle style;
  // The gaps are 8, 9 and 13 seconds. The kill at 17 is more than ten after the first yet makes a
  // triple, so the window runs from the latest kill; the gap of 13 starts a new streak.
  for (const auto& [now, header] :
       {std::pair{0.0f, "OneKill"}, {8.0f, "DoubleKill"}, {17.0f, "TripleKill"}, {30.0f, "OneKill"}}) {
    PopUp kill{.kind = "Kill", .header = "KillNumber"};
    style.Apply(kill, now);
    EXPECT_EQ(kill.header, header);
  }
  PopUp headshot{.kind = "Headshot"};
  PopUp level{.kind = "LevelUp", .header = "Level Up"};
  style.Apply(headshot, 31);
  style.Apply(level, 32);
  EXPECT_EQ(level.header, "Level Up");
  EXPECT_EQ(style.header, Rgb(0xFF0000));
  EXPECT_EQ(style.description_outline, kBlack);
}

}  // namespace
}  // namespace world
