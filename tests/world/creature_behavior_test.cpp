/*
 * Checks what creatures decide to do and whether they carry it through: seeking water, food and
 * prey, answering threats, joining friends, following waypoints and aiming in air or water. Some
 * tests switch on UseAI and step the engine until a behavior, meter or parameter reaches the
 * expected value. Others call a search such as FindPrey directly and read the goal it leaves in
 * the behavior and target fields. The last test lets a mixed herd run among trees and inspects it
 * after each frame.
 */
#include <set>

#include "world/meadow.h"

namespace world {
namespace {

using namespace platform;
using enum Behavior;

class CreatureBehavior : public MeadowTest {
 protected:
  bool Comes(const Creature& c, Behavior behavior, float seconds = 120) {
    return engine_.Until([&] { return c.behavior == behavior; }, seconds);
  }
  // Writes the decision straight into the fields, so a test can present a creature already busy
  // with a target without waiting for the AI to choose it.
  static void Aim(Creature& c, Behavior behavior, const Creature& at) {
    c.behavior = behavior;
    c.objTGT = at.object();
    c.posTGT = at.Center();
    c.behaviorCount = 4000;
  }
};

TEST_F(CreatureBehavior, AThirstyCreatureWalksToThePondAndDrinksItsFill) {
  Creature& c = Grazer(200, 200);
  c.UseAI = true;
  c.Water = 1;
  ASSERT_TRUE(Comes(c, kWater));
  // The bed falls 6 over 40 units, so it passes the water level, 0.5 below the meadow, about 3.3
  // inside the rim. The creature should therefore drink near 37 from the centre.
  EXPECT_NEAR(glm::distance(c.Position(), kPond), kPondRadius - 3, 4);
  EXPECT_TRUE(engine_.Until([&] { return c.Water == 100; }, 150));
  engine_.Frames(3);
  EXPECT_FALSE(SeeksWater(c.behavior));
}

TEST_F(CreatureBehavior, SearchesGiveUpOnWhatCannotBeHad) {
  Creature& walled = Grazer(200, 200);
  // The wall spans z 0 to 400 at x = 230 and cuts the creature at 200 off from the pond; the
  // second one starts at 250, on the pond's side.
  NewObject("Cliff").SetPosition({230, kGround, 200}).Add<BoxCollider>(Vec3(1, 20, 400));
  EXPECT_FALSE(walled.FindWater());
  Creature& flat = Grazer(250, 200);
  EXPECT_TRUE(flat.FindWater());
  // The same search from the same place now fails, and it must clear the goal that the successful
  // call left behind.
  flat.withersSize = 0;
  EXPECT_FALSE(flat.FindWater());
  EXPECT_EQ(flat.posTGT, Vec3());
  EXPECT_FALSE(Grazer(0.1f, 0.1f).FindFood());  // the cells it looks at lie beyond the edge
}

TEST_F(CreatureBehavior, AGrazerEatsGrassAndAGiantEatsTrees) {
  Creature& c = Grazer(100, 100);
  c.UseAI = true;
  c.Food = 1;
  ASSERT_TRUE(Comes(c, kFood));
  EXPECT_TRUE(engine_.Until([&] { return c.Food > 10; }));

  // At scale 6 the grass around it does not count as food, so the search fails until a tree stands
  // 30 units away. The goal is then on the trunk's surface, 2 from its axis.
  Creature& giant = Grazer(100, 300, 6);
  EXPECT_FALSE(giant.FindFood());
  NewObject("Tree").SetLayer(kTreeLayer).SetPosition({130, kGround, 300}).Add<CapsuleCollider>(2, 40);
  EXPECT_TRUE(giant.FindFood());
  EXPECT_NEAR(glm::distance(Flat(giant.posTGT), Vec3(130, 0, 300)), 2, 0.05);
}

TEST_F(CreatureBehavior, AHungryHunterRunsDownItsPreyAndEatsIt) {
  Creature &hunter = Hunter(60, 100), &prey = Grazer(120, 100);
  hunter.UseAI = prey.UseAI = true;
  hunter.Food = 1;
  prey.Health = 25;
  ASSERT_TRUE(Comes(prey, kToFlee));
  ASSERT_TRUE(Comes(prey, kDead, 300));
  ASSERT_TRUE(Comes(hunter, kFood));
  EXPECT_TRUE(engine_.Until([&] { return hunter.Food > 10; }));
}

TEST_F(CreatureBehavior, PreyIsChosenByKindSizeAndHunger) {
  Creature& hunter = Hunter(100, 100);
  // Each candidate fails for a different reason: the first is 3.1 times the hunter's scale, the
  // second stands 201 units away and the third is of its own specie. Food at 0 lifts the last bar.
  Grazer(120, 100, 3.1f);
  Grazer(100, 301);
  Creature& kin = Hunter(110, 100);
  EXPECT_FALSE(hunter.FindPrey());
  EXPECT_EQ(hunter.TargetCreature(), nullptr);
  hunter.Food = 0;
  EXPECT_TRUE(hunter.FindPrey());
  EXPECT_EQ(hunter.TargetCreature(), &kin);

  hunter.Food = 50;
  // A carnivore of another specie becomes the target although FindPrey returns false, so false
  // does not mean that there is no target.
  kin.specie = "Stranger";
  hunter.DropGoal();
  EXPECT_FALSE(hunter.FindPrey());
  EXPECT_EQ(hunter.TargetCreature(), &kin);

  Grazer(130, 100).object().DestroyNow();
  Grazer(140, 100).IsInWater = true;
  Creature& grazer = Grazer(150, 100);
  EXPECT_TRUE(hunter.FindPrey());
  EXPECT_EQ(hunter.TargetCreature(), &grazer);
}

TEST_F(CreatureBehavior, AThreatIsFoughtOrFledBySizeHealthAndDiet) {
  struct Case {
    bool herbivore;
    float health;
    float threat_scale;
    Behavior reaction;
  };
  // The rows sit close to the limits. A herbivore fights at health 26 against a threat 2.9 times
  // its scale, but flees at health 25 or from a scale of 3.1. A carnivore fights at 1.4 even with
  // health 1, and flees from 1.6 at health 100.
  const Case cases[] = {{true, 26, 2.9f, kBattle},
                        {true, 25, 1, kToFlee},
                        {true, 100, 3.1f, kToFlee},
                        {false, 1, 1.4f, kBattle},
                        {false, 100, 1.6f, kToFlee}};
  for (const Case& test : cases) {
    Creature &c = Grazer(100, 100), &threat = Hunter(100, 140, test.threat_scale);
    c.Herbivorous = test.herbivore;
    c.Health = test.health;
    c.CanAttack = true;
    Aim(threat, kToHunt, c);
    c.loop = 1;
    EXPECT_FALSE(c.FindEnemy());
    c.loop = 0;
    EXPECT_TRUE(c.FindEnemy());
    EXPECT_EQ(c.behavior, test.reaction) << test.threat_scale;
    c.object().DestroyNow();
    threat.object().DestroyNow();
  }
}

TEST_F(CreatureBehavior, AFriendIsJoinedInWhatItIsDoing) {
  Creature &c = Grazer(100, 100), &mate = Grazer(150, 100), &foe = Hunter(160, 100);
  c.Food = 74;
  // A friend that hunts, fights or eats passes on its own target, here the foe. When it drinks or
  // travels, the creature follows the friend itself.
  const std::pair<Behavior, Behavior> cases[] = {
      {kHunt, kToHunt}, {kBattle, kBattle}, {kFood, kToFood}, {kWater, kToHerd}, {kToPath, kToHerd}};
  for (const auto& [doing, joined] : cases) {
    Aim(mate, doing, foe);
    EXPECT_TRUE(c.FindFriend());
    EXPECT_EQ(c.behavior, joined);
    EXPECT_EQ(c.TargetCreature(), joined == kToHerd ? &mate : &foe);
  }
}

TEST_F(CreatureBehavior, ASpawnedHunterGoesForThePlayerOnlyWithinItsRange) {
  Creature &avatar = Avatar(100, 100), &hunter = Hunter(100, 116);
  hunter.ResetTarget();
  hunter.ResetTarget();
  EXPECT_EQ(hunter.TargetEditor.size(), 1u);
  hunter.loop = 0;
  EXPECT_FALSE(hunter.FindCustomTarget());
  hunter.object().SetPosition({100, kGround, 108}).SetRotation(Euler(0, 180, 0));
  hunter.UseAI = true;
  EXPECT_TRUE(Comes(hunter, kBattle, 10));
  EXPECT_TRUE(engine_.Until([&] { return avatar.Health < 100; }));
}

TEST_F(CreatureBehavior, WaypointsAreVisitedInTurnAndAFightMayBeWithAThing) {
  Creature& c = Hunter(100, 100);
  c.UseAI = true;
  // Half a point short of full, so the sleep at the first waypoint shows as a stamina of exactly
  // 100 once nextPath moves on.
  c.Stamina = 99.5f;
  Object& bed = NewObject("Bed").SetPosition({130, kGround, 100});
  Object& rock = NewObject("Rock").SetPosition({130, kGround, 140});
  c.PathEditor = {{bed, Creature::PathType::Run, Creature::TargetAction::Sleep, 100},
                  {rock, Creature::PathType::Walk, Creature::TargetAction::None, 100}};
  ASSERT_TRUE(engine_.Until([&] { return c.nextPath == 1; }));
  EXPECT_EQ(c.Stamina, 100);
  ASSERT_TRUE(engine_.Until([&] { return c.nextPath == 2; }));
  EXPECT_LT(glm::distance(c.Position(), rock.Position()), 8);

  c.TargetEditor = {{rock}};
  EXPECT_TRUE(Comes(c, kBattle));
  EXPECT_TRUE(engine_.Until([&] { return c.anm->GetBool(param::kAttack); }));
  EXPECT_EQ(engine_.Errors(), 0);
}

TEST_F(CreatureBehavior, FlyersAndSwimmersAimAtGoalsInTheirOwnElement) {
  Creature &flyer = Hunter(100, 100), &fish = Hunter(kPond.x, kPond.z, 0.3f);
  flyer.CanFly = flyer.IsOnGround = true;
  fish.CanSwim = fish.IsInWater = true;
  fish.CanWalk = false;
  fish.object().Move(kUp * 2.0f);
  int dives = 0;
  for (int attempt = 0; attempt < 50; ++attempt) {
    ASSERT_TRUE(flyer.FindPath(false));
    EXPECT_GT(flyer.posTGT.y, kGround);
    // The fish may find no path on a try; counting its successes keeps the depth check from
    // passing without having run.
    if (!fish.FindPath(false)) continue;
    ++dives;
    EXPECT_LT(fish.posTGT.y, kWaterLevel);
  }
  EXPECT_GT(dives, 5);

  // The flyer hovers at 13 with its target 3 units ahead on the ground. One call must start the
  // attack, pitch the body and sink it by 0.2, to 12.8.
  flyer.object().Move(kUp * 3.0f);
  Aim(flyer, kHunt, Grazer(100, 103));
  flyer.loop = 1;
  flyer.rndMove = 10;
  flyer.ExecuteBehavior(PlainWalker::kIds);
  EXPECT_TRUE(flyer.anm->GetBool(param::kAttack));
  EXPECT_GT(flyer.anm->GetFloat(param::kPitch), 0);
  EXPECT_NEAR(flyer.Position().y, kGround + 2.8f, 0.01);
}

TEST_F(CreatureBehavior, AHerdAmongTreesGoesThroughItsWholeLifeAndNobodyIsStuck) {
  for (int i = 0; i < 150; ++i) {
    const Vec3 spot(Rng().Range(0.0f, 250.0f), kGround, Rng().Range(0.0f, 400.0f));
    NewObject("Tree").SetLayer(kTreeLayer).SetPosition(spot).Add<CapsuleCollider>(0.8f, 20);
  }
  // The loop below reads the raw pointers in `herd` to the end, dead creatures included, so bodies
  // must stay in the scene meanwhile.
  manager_->TimeAfterDead = 0;
  std::vector<Creature*> herd;
  for (int i = 0; i < 12; ++i) {
    const float x = Rng().Range(120.0f, 240.0f), z = Rng().Range(120.0f, 280.0f);
    Creature& c = *herd.emplace_back(i < 2 ? &Hunter(x, z) : &Grazer(x, z));
    // The first eight start with one meter at 5: food for 0 to 3, water for 4 and 5, stamina for 6
    // and 7. The last four start rested, which is why the walking distance is demanded of them.
    c.UseAI = true;
    (i < 4 ? c.Food : i < 6 ? c.Water : c.Stamina) = i < 8 ? 5 : 100;
  }
  std::set<Behavior> seen;
  std::vector<float> walked(herd.size());
  for (int frame = 0; frame < 240 * kFramesPerSecond; ++frame) {
    engine_.Frames(1);
    for (size_t i = 0; i < herd.size(); ++i) {
      seen.insert(herd[i]->behavior);
      walked[i] += glm::length(Flat(herd[i]->body->Velocity())) * kFrameSeconds;
      ASSERT_GT(herd[i]->Position().y, terrain_->GroundY(herd[i]->Position()) - 0.8f);
    }
  }
  EXPECT_THAT(seen, testing::IsSupersetOf({kToPath, kFood, kWater, kRepose, kHunt, kToFlee, kToHerd}));
  for (size_t i = 8; i < herd.size(); ++i) EXPECT_TRUE(walked[i] > 200 || herd[i]->IsDead) << walked[i];
  EXPECT_EQ(engine_.Errors(), 0);
}

}  // namespace
}  // namespace world
