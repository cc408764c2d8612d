/*
 * Plays the walk scenes over long stretches: feeding and drinking, the whole chain of quests, and
 * minutes of wildlife left to itself or met on a run. Steering and quests go through the shared
 * base, while a warden looks at each creature once a second and gathers the behaviours it sees.
 * Most tests run once per scene, with the scene name as parameter.
 */
#include <map>
#include <set>

#include "app/services/player_prefs_key.h"
#include "platform/physics/terrain.h"
#include "scenes/walk/walk_play.h"
#include "world/spawning/spawn_manager.h"

namespace {

using namespace platform;
using app::PlayerPrefsKey;
using world::Behavior;
using world::Creature;

using WalkSceneTest = testing_support::WalkPlay;

TEST_F(WalkSceneTest, AGrazerWalksRunsEatsAndDrinks) {
  Enter("WalkScene", {"ads=off", "avatar=TriceratopsMove"});
  Creature& avatar = AvatarCreature();
  for (const auto& [push, state] : {std::pair{0.25f, "Walk"}, {1.0f, "Run"}}) {
    const Vec3 from = avatar.Position();
    Service<Input>().SetStick({0, push});
    Play("wait 1.5");
    EXPECT_TRUE(avatar.InState(state)) << avatar.CurrAnm.name;
    EXPECT_GT(glm::distance(from, avatar.Position()), 3);
  }

  // Half-empty meters leave room for the rise that is checked after eating and drinking.
  avatar.Food = avatar.Water = 50;
  // The walk ends when the button appears, not on reaching the point. The height of 0 does not
  // matter, because SteerUntil compares only level directions.
  ASSERT_TRUE(SteerUntil([] { return Vec3(952, 0, 1050); }, [] { return Hud().FoodButton->IsActive(); }));
  Play("wait 1");
  Hold("Eat", 3);
  EXPECT_GT(avatar.Food, 51);
  ASSERT_TRUE(SteerUntil([] { return Vec3(952, 0, 1050); }, [] { return Hud().WaterButton->IsActive(); }));
  Play("wait 1");
  Hold("Drink", 3);
  EXPECT_GT(avatar.Water, 51);
}

class EveryWalkTest : public WalkSceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryWalkTest, TheWholeQuestChainCanBePlayedAndIsKeptBetweenLaunches) {
  // Must come before Enter, which reads it. The rating panel then opens after the first quest and
  // is closed by hand; it must not come back after the later ones.
  rated_ = false;
  Enter(GetParam());
  ASSERT_TRUE(FinishQuest());
  EXPECT_TRUE(player_->Shows("Great! $10 Exp 60"));
  EXPECT_TRUE(player_->Shows("Level 3"));
  EXPECT_EQ(Hud().CoinText->Text(), "210");
  Play("wait 1\ntap CloseRatePanel");

  Enter(GetParam());
  EXPECT_TRUE(player_->Shows("Find the eggs") && player_->Shows("Level 3"));
  // Empty in the flying scene, where there is no armour to raise and the flyer has to land before
  // it can fight.
  const Handle<Creature> creature = world::Player::Instance->PlayerCreature;
  if (creature) creature->ArmorMultiplier = 100;
  while (!QuestJournal::Instance->IsOver()) {
    Play("wait 2.5");
    const Quest& quest = *QuestJournal::Instance->Active();
    if (quest.id == "Beaten" && !creature) Play("tap FlyLand");
    ASSERT_TRUE(FinishQuest()) << quest.id;
    EXPECT_FALSE(Hud().RatePanel->IsActive());
  }
  Play("wait 1\ntap QuestsAgain\nuntil text Follow the tracks");
}

// Watches the creatures once a second.
class Warden {
 public:
  // The fatal checks end only this function, so the caller wraps it in ASSERT_NO_FATAL_FAILURE to
  // stop the test as well.
  void Inspect(const Creature& creature) {
    const Vec3 place = creature.Position();
    ASSERT_TRUE(IsFinite(place)) << creature.object().Name();
    // The allowance is the creature's own boxscale height plus one unit, so a body partly sunk
    // into a slope passes and one that has dropped through the land fails.
    ASSERT_GT(place.y, terrain_->GroundY(place) - creature.boxscale.y - 1) << creature.object().Name();
    if (creature.IsPlayer || !creature.IsActive) return;
    seen.insert(creature.behavior);

    // Eating and fighting are done on the spot; any other stepping must get it somewhere.
    Stay& stay = stays_[&creature];
    // Going more than 3 units from the remembered place starts a new stay with its seconds back at
    // 0.
    if (glm::distance(place, stay.place) > 3) stay = {place};
    const bool on_the_spot =
        std::set{Behavior::kFood, Behavior::kBattle, Behavior::kContest, Behavior::kDead}.contains(
            creature.behavior);
    // Adds 1 for a second spent stepping and 0 otherwise. Standing still does not clear the count,
    // so a creature that steps in vain with pauses between still reaches the limit of 60.
    stay.seconds += !on_the_spot && creature.anm->GetInt(world::param::kMove) != world::gait::kStand;
    ASSERT_LT(stay.seconds, 60) << creature.object().Name() << " is stuck at " << place.x << ", " << place.z
                                << " in behaviour " << static_cast<int>(creature.behavior);
  }

  std::set<Behavior> seen;

 private:
  struct Stay {
    Vec3 place;
    int seconds = 0;
  };

  std::shared_ptr<const Terrain> terrain_ = ActiveTerrain();
  std::map<const Creature*, Stay> stays_;
};

class WildlifeTest : public EveryWalkTest {};

TEST_P(WildlifeTest, LeftAloneForTenMinutesTheWorldLivesOnAndStaysSound) {
  const std::string scene = GetParam();
  Enter(scene);
  AvatarCreature().ArmorMultiplier = 1000;
  Play("wait 20");
  const size_t objects = AllObjects().size();
  int respawned = 0;
  // Subscribed only after the first 20 seconds, so creatures spawned at the opening are not
  // counted as respawned.
  world::SpawnManager::Instance->spawned.Subscribe(Avatar(), [&](Object&) { ++respawned; });

  Warden warden;
  for (int second = 0; second < 600; ++second) {
    player_->Wait(1);
    for (const Creature* creature : world::Manager::Current()->creaturesList.Members()) {
      ASSERT_NO_FATAL_FAILURE(warden.Inspect(*creature));
    }
  }
  EXPECT_LT(AllObjects().size(), objects + 300);
  EXPECT_GT(respawned, 0);
  EXPECT_THAT(warden.seen, testing::IsSupersetOf({Behavior::kToPath, Behavior::kToHunt, Behavior::kFood}));
  if (scene == "WalkSceneSea") return;  // swimmers neither drink nor rest, and seldom flee
  EXPECT_THAT(warden.seen, testing::IsSupersetOf({Behavior::kWater, Behavior::kRepose, Behavior::kToFlee}));
}

TEST_P(WildlifeTest, AChildWhoRunsFarOffKeepsMeetingCreatures) {
  constexpr float kNearEnough = 100;
  Enter(GetParam());
  AvatarCreature().ArmorMultiplier = 1000;
  Play("stick 1 0.1 2\nstick 0 1 15");  // away from the opening herds
  // A set, so a creature that stays near for several seconds counts once and five different ones
  // are needed.
  std::set<const Creature*> met;
  for (int second = 0; second < 30; ++second) {
    Play("stick 0 1 1");
    for (const Creature* other : world::Manager::Current()->creaturesList.Members()) {
      const float distance = glm::distance(other->Position(), Avatar().Position());
      if (!other->IsPlayer && other->IsVisible && distance < kNearEnough) met.insert(other);
    }
  }
  EXPECT_GE(met.size(), 5u);
}

// The flying scene is left out, since these tests raise the armour of the player's creature and it
// has none.
INSTANTIATE_TEST_SUITE_P(Scenes, WildlifeTest, testing::Values("WalkScene", "WalkScene2", "WalkSceneSea"),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Scenes, EveryWalkTest,
                         testing::Values("WalkScene", "WalkScene2", "WalkSceneSea", "FlyScene"),
                         [](const auto& info) { return info.param; });

}  // namespace
