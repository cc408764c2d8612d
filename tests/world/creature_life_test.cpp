/*
 * Checks how a creature's meters change, how blows land and are rewarded, and how creatures die,
 * hide, leave and gain levels. Meter and blow tests drive UpdateHelath, TakeDamageAnim and
 * ManageCollision through the fixture's helpers, so the number of steps is exact. The others step
 * the engine and compare the events collected in heard_, the manager's lists and the saved
 * preferences, where order and absence of repeats matter as much as content.
 */
#include "app/services/player_prefs_key.h"
#include "platform/device/preferences.h"
#include "world/meadow.h"
#include "world/player.h"

namespace world {
namespace {

using namespace platform;
using app::PlayerPrefsKey;
using testing::ElementsAre;
using CreatureLife = MeadowTest;

TEST_F(CreatureLife, MetersDriftOnceInFiftyOneStepsByBuildAndSurroundings) {
  struct Case {
    const char* name;
    std::function<void(Creature&)> arrange;
    Vec4 change;  // health, water, food, stamina
  };
  auto walk = [](Creature& c) { c.anm->SetInt(param::kMove, gait::kWalk); };
  // Health heals by 0.1 a drift and drowning takes 1 off that, hence -0.9. The -50 for food in the
  // starving rows is no drift: those rows set food to 0 after it was put at 50.
  const Case cases[] = {
      {"resting", [](Creature&) {}, {0.1f, 0, 0, 0}},
      {"walking", walk, {0.1f, -0.01f, -0.01f, -0.01f}},
      {"walking where there is neither water nor food",
       [&](Creature& c) { walk(c), manager_->HaveWater = manager_->HaveFood = false; },
       {0.1f, 0, 0, -0.01f}},
      {"drowning", [](Creature& c) { c.IsInWater = true; }, {-0.9f, 0, 0, -1}},
      {"swimming", [](Creature& c) { c.CanSwim = c.IsInWater = true; }, {0.1f, 1, 0, 1}},
      {"ashore", [](Creature& c) { c.CanSwim = true; }, {0.1f, -0.01f, 0, -0.01f}},
      {"stranded", [](Creature& c) { c.CanSwim = true, c.CanWalk = false; }, {-0.9f, -1, 0, -1}},
      {"starving", [](Creature& c) { c.Food = 0; }, {-0.1f, 0, -50, 0}},
      {"a starving avatar", [](Creature& c) { c.Food = 0, c.IsPlayer = true; }, {0, 0, -50, 0}},
  };
  for (const Case& test : cases) {
    Creature& c = Grazer(50, 50);
    manager_->HaveWater = manager_->HaveFood = true;
    c.Health = c.Water = c.Food = c.Stamina = 50;
    test.arrange(c);
    RunDrifts(c, 1);
    EXPECT_EQ(c.loop, 0);
    EXPECT_LT(glm::distance(Vec4(c.Health, c.Water, c.Food, c.Stamina) - 50.0f, test.change), 1e-4)
        << test.name;
  }
}

TEST_F(CreatureLife, ADrowningCreatureDoesNotLiveOnItsHealing) {
  Creature& c = Grazer(50, 50);
  c.IsInWater = true;
  // Each drift costs 0.9, so health goes 3, 2.1, 1.2, 0.3 and runs out on the fourth. The fifth
  // must not heal the creature back to life.
  c.Health = 3;
  RunDrifts(c, 5);
  EXPECT_EQ(c.behavior, Behavior::kDead);
}

TEST_F(CreatureLife, ABlowDependsOnWhatHitsWhomAndComesOnceInFiftyFrames) {
  // Damage 30 against armour 2 gives 15, so a jaw leaves 85. Head and tail deal a tenth of that,
  // 1.5, to a herbivore, yet the tail deals the full 15 to a carnivore. The spine does no harm.
  const std::tuple<bool, const char*, float> cases[] = {{true, "jaw0", 85},
                                                        {true, "head", 98.5f},
                                                        {true, "tail", 98.5f},
                                                        {false, "tail", 85},
                                                        {true, "Spine", 100}};
  Creature& attacker = Hunter(20, 20);
  for (const auto& [herbivore, part, health] : cases) {
    Creature& victim = Grazer(50, 50);
    victim.Herbivorous = herbivore;
    victim.ArmorMultiplier = 2;
    Strike(attacker, victim, part);
    // After 49 calls the victim is still protected and the second blow is lost. The fiftieth lets
    // the third land, which doubles the loss: 85 becomes 2 * 85 - 100 = 70.
    for (int frame = 0; frame < 49; ++frame) victim.TakeDamageAnim();
    Strike(attacker, victim, part);
    EXPECT_EQ(victim.Health, health) << part;
    victim.TakeDamageAnim();
    Strike(attacker, victim, part);
    EXPECT_EQ(victim.Health, 2 * health - 100) << part;
  }
}

TEST_F(CreatureLife, AnAttackingAvatarForcesAContestABattleOrFlight) {
  Creature& avatar = Avatar(20, 20);
  avatar.OnAttack = true;
  Creature &kin = Grazer(50, 50), &rival = Hunter(60, 50), &timid = Grazer(70, 50);
  timid.specie = "Timid";
  // The avatar is the one struck, and the striker is the one that reacts: its own specie gives a
  // contest, another specie with CanAttack a battle, and one without it flight.
  for (Creature* other : {&kin, &rival, &timid}) Strike(*other, avatar, "Spine");
  EXPECT_EQ(kin.behavior, Behavior::kContest);
  EXPECT_EQ(rival.behavior, Behavior::kBattle);
  EXPECT_EQ(timid.behavior, Behavior::kToFlee);
  EXPECT_EQ(timid.TargetCreature(), &avatar);
}

TEST_F(CreatureLife, OnlyTheLastBlowPaysAndOnlyOnce) {
  Creature &avatar = Avatar(20, 20), &hunter = Hunter(30, 20);
  Creature &mine = Grazer(50, 50), &stolen = Grazer(60, 50);
  engine_.Frames(2);
  mine.Health = 10;
  mine.LevelExperience = 7;
  Strike(avatar, mine, "jaw0");
  stolen.Health = 20;
  Strike(avatar, stolen, "jaw0");
  // Ends the wait after the avatar's blow, so that the hunter's can land at once and be the one
  // that kills.
  stolen.lastHit = 0;
  Strike(hunter, stolen, "jaw0");
  engine_.Frames(10);

  EXPECT_THAT(heard_, ElementsAre("LevelUp Increase Attack Power", "Kill LevelExp:7", "quest 0"));
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 205);
  EXPECT_EQ(Prefs().GetInt("Game_Kill_Dino"), 1);
  EXPECT_THAT(manager_->deadList.Members(), ElementsAre(&mine, &stolen));
}

TEST_F(CreatureLife, TheAvatarsFirstApproachIsReportedOnce) {
  Creature &avatar = Avatar(20, 20), &hunter = Hunter(30, 20), &shy = Grazer(50, 50);
  for (Creature* visitor : {&hunter, &avatar, &avatar}) {
    shy.ManageCollision(*visitor->object().Descendant("head")->Get<Collider>(), {});
  }
  EXPECT_THAT(heard_, ElementsAre("quest 1"));
  EXPECT_EQ(shy.Health, 100);
}

TEST_F(CreatureLife, ABodyIsRemovedOnceAndARevivedAvatarIsListedAgain) {
  manager_->TimeAfterDead = 20;
  Creature& avatar = Avatar(20, 20);
  for (int i = 0; i < 3; ++i) {
    Grazer(50 + 10.0f * i, 50).Health = 0;
    engine_.Frames(1);
  }
  avatar.Health = 0;
  engine_.Wait(1);
  EXPECT_THAT(heard_, ElementsAre("game over", "gone", "gone", "gone"));
  EXPECT_THAT(FindAll<Creature>(), ElementsAre(&avatar));
  EXPECT_THAT(manager_->creaturesList.Members(), ElementsAre());

  // Death takes the avatar off creaturesList but leaves its object in the scene. Revival has to
  // list it again, and a second death must raise the event anew.
  avatar.RevivalPlayer();
  EXPECT_THAT(manager_->creaturesList.Members(), ElementsAre(&avatar));
  avatar.Health = 0;
  engine_.Frames(1);
  EXPECT_EQ(heard_.back(), "game over");
}

TEST_F(CreatureLife, ItWakesWhenSeenAndLeavesOnlyWhenLongUnseenAndFar) {
  Object& camera = manager_->object();
  // The camera looks along +z, so a positive distance puts the creature behind it and a negative
  // one in front.
  auto look_away_from = [&](float distance) {
    camera.SetPosition({50, kGround, 50 + distance});
    engine_.Frames(3);
  };
  Creature& c = Grazer(50, 50);
  c.IsSpawned = c.IsAutoHide = true;
  look_away_from(20);
  EXPECT_FALSE(c.IsActive);
  look_away_from(-20);
  EXPECT_TRUE(c.IsActive);
  // Once seen, it stays active at 99 though out of view, and is switched off at 250. After 21 more
  // seconds unseen it is still kept at 199, and leaves at 201.
  look_away_from(99);
  EXPECT_TRUE(c.IsActive);
  look_away_from(250);
  EXPECT_FALSE(c.IsActive);
  look_away_from(199);
  engine_.Wait(21);
  EXPECT_THAT(heard_, ElementsAre());
  look_away_from(201);
  EXPECT_THAT(heard_, ElementsAre("gone"));
}

TEST_F(CreatureLife, TheFrameClockShowsEveryFrameAndStartsEachCycleAfresh) {
  Creature& c = Grazer(50, 50);
  std::vector<float> shown;
  for (int frame = 0; frame < 31; ++frame) {
    engine_.Frames(1);
    // The test writes lastframe itself, so a number that lasts several frames is recorded once.
    if (c.lastframe != c.currframe) shown.push_back(c.lastframe = c.currframe);
  }
  for (int number = 1; number <= 14; ++number) EXPECT_THAT(shown, testing::Contains(number));
  EXPECT_EQ(shown.back(), 0);
}

TEST_F(CreatureLife, ExperienceCarriesOverLevelsAndIsSaved) {
  Creature& avatar = Avatar(20, 20);
  engine_.Frames(1);
  avatar.Health = 5;
  // Reaching level 7 uses up 765 points, and the saved remainder drops the fraction: 1000.9 - 765
  // becomes 235.
  Player::Instance->AddLevelExp(1000.9f);
  EXPECT_EQ(PlayerPrefsKey::PlayerLevel(), 7);
  EXPECT_EQ(PlayerPrefsKey::PlayerCurrentExp(), 235);
  EXPECT_EQ(Player::Instance->PlayerAttack(), 16);
  EXPECT_EQ(avatar.Health, 100);

  // A saved level of 900 is brought down to 50, where 9000 more points change nothing: the 235
  // saved earlier stays.
  PlayerPrefsKey::SetPlayerLevel(900);
  const Creature& veteran = Avatar(40, 20);
  engine_.Frames(1);
  Player::Instance->AddLevelExp(9000);
  EXPECT_EQ(Player::Instance->CurrentLevel, 50);
  EXPECT_EQ(Player::Instance->CurrentExp, 235);
  EXPECT_EQ(veteran.DamageMultiplier, 50);
}

}  // namespace
}  // namespace world
