/*
 * Plays the flying scene as a player would, steering with the stick and tapping buttons by name,
 * then reads health, water, coins, spawn counts and places to see what came of it. SetUp loads the
 * scene before each test, and the scene's own singletons are read only after that. Tests that need
 * an enemy or a water point are brought there by SteerUntil, which the shared base provides.
 */
#include <map>
#include <set>

#include "app/services/player_prefs_key.h"
#include "scenes/walk/walk_play.h"
#include "world/flying/enemy_ai.h"
#include "world/flying/player_move_controller.h"
#include "world/spawning/spawn_points.h"

namespace {

using namespace platform;
using world::EnemyAI;

class FlySceneTest : public testing_support::WalkPlay {
 protected:
  void SetUp() override { Enter("FlyScene"); }

  static world::PlayerMoveController& Flyer() { return *Avatar().Get<world::PlayerMoveController>(); }

  // Flies up to an enemy and waits for it to bite.
  EnemyAI& Provoke() {
    EnemyAI& enemy = *Find<EnemyAI>();
    // A fatal assertion needs a function that returns void, so running out of time is only
    // recorded here and the enemy is returned all the same.
    EXPECT_TRUE(SteerUntil([&] { return enemy.object().Position(); },
                           [&] { return enemy.CurrentState == EnemyAI::ActionState::Attack; }));
    return enemy;
  }
};

TEST_F(FlySceneTest, TheFlyerMustLandToBiteOrBeBittenAndABeatenEnemyPaysOnceAndLeaves) {
  EnemyAI& enemy = Provoke();
  // The flyer has not landed yet, so four seconds of attacking beside an attacking enemy must
  // leave both at full health.
  Hold("Attack", 4);
  EXPECT_EQ(Flyer().Health, 100);
  EXPECT_EQ(enemy.Health, enemy.MaxHealth);

  Play("tap FlyLand\nwait 4");
  EXPECT_LT(Flyer().Health, 100);
  EXPECT_FLOAT_EQ(Hud().PlayerHealth->fill, Flyer().Health / 100.0f);
  const int coins = app::PlayerPrefsKey::GetGameCoins();
  enemy.Health = 1;
  Hold("Attack", 2);
  EXPECT_EQ(enemy.CurrentState, EnemyAI::ActionState::Dead);
  EXPECT_EQ(app::PlayerPrefsKey::GetGameCoins(), coins + enemy.Coins);
  EXPECT_TRUE(player_->Shows("Level Up"));

  // Counted when the enemy is already dead, so the number must fall with the removal of the body
  // and not with the death.
  const int alive = world::SpawnManager::Instance->Dinos[0].CurrentNumber;
  Play("wait 6");
  EXPECT_FALSE(enemy.object().IsActive());
  EXPECT_EQ(world::SpawnManager::Instance->Dinos[0].CurrentNumber, alive - 1);
}

TEST_F(FlySceneTest, EitherDeathEndsTheGameOnceAndRevivalRestartsTheThirst) {
  int deaths = 0;
  Service<world::WalkEvents>().game_over.Subscribe(Avatar(), [&] { ++deaths; });
  Play("tap FlyLand");
  for (const bool by_thirst : {true, false}) {
    // Both rounds begin almost dry. In the first, thirst alone has a second to kill; in the
    // second, a blow of 100 comes before it. The blow after the wait must not raise game_over a
    // second time.
    Flyer().WaterValue = 0.05f;
    if (!by_thirst) Flyer().BeAttack(100);
    Play("wait 1");
    Flyer().BeAttack(100);
    EXPECT_EQ(std::exchange(deaths, 0), 1);
    Hud().ShowGameOverPanel();
    Hud().CancelTimers();
    Play("wait 0.5\ntap BuyContinue\nwait 10");
    EXPECT_FALSE(Flyer().IsDead);
    EXPECT_NEAR(Flyer().WaterValue, 99, 0.05f);
  }
}

TEST_F(FlySceneTest, LeftAloneForTenMinutesAllRestAndRoamOnTheIslandAndEnemiesFindThePlayer) {
  using State = EnemyAI::ActionState;
  const Rect island{Vec2(80), Vec2(720)};
  Play("wait 5");
  const size_t objects = AllObjects().size();
  std::set<State> seen;
  std::map<const world::Wanderer*, Bounds> ranges;
  for (int second = 0; second < 600; ++second) {
    player_->Wait(1);
    for (const EnemyAI* enemy : FindAll<EnemyAI>()) seen.insert(enemy->CurrentState);
    for (const world::Wanderer* walker : FindAll<world::Wanderer>()) {
      const Vec3 place = walker->object().Position();
      ASSERT_TRUE(island.Contains({place.x, place.z})) << walker->object().Name();
      ranges[walker].Include(place);
    }
  }
  EXPECT_THAT(seen, testing::IsSupersetOf({State::Idle, State::Patrol, State::Target, State::Attack}));
  // The diagonal of the box around every place where a walker was seen, height included, so one
  // that merely turns on the spot fails.
  for (const auto& [walker, range] : ranges)
    EXPECT_GT(glm::length(range.Size()), 20) << walker->object().Name();
  EXPECT_LT(AllObjects().size(), objects + 300);
}

TEST_F(FlySceneTest, AWaterPointQuenchesAndIsReplaced) {
  const Handle<Object> drop = world::RandomWater::Instance->Waters[0];
  Flyer().WaterValue = 50;
  // The handle turns false once the drop is destroyed. SteerUntil asks whether it is done before
  // it asks for the goal, so the position of a vanished drop is not read.
  EXPECT_TRUE(SteerUntil([&] { return drop->Position(); }, [&] { return !drop; }));
  EXPECT_GT(Flyer().WaterValue, 53);
  EXPECT_GE(world::RandomWater::Instance->Waters.size(), 2u);
}

}  // namespace
