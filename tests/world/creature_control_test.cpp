/*
 * Checks how input and terrain shape a creature's motion and meters. Tests that hold a button step
 * the engine, because eating, drinking and resting build up frame by frame. Others call
 * GetUserInputs, GetGroundPos or RotateBone directly and read the animator, rotation or fields
 * they set, which keeps physics out of the result. The deep water test combines the two, since
 * physics has to lift the body to the height that was chosen.
 */
#include "platform/input/input.h"
#include "world/meadow.h"

namespace world {
namespace {

using namespace platform;

class CreatureControl : public MeadowTest {
 protected:
  void Hold(int button, int frames) {
    Service<Input>().SetButton(button, true);
    engine_.Frames(frames);
    Service<Input>().SetButton(button, false);
  }
};

TEST_F(CreatureControl, TheStickChoosesTheGaitAndAHeadingRelativeToTheCamera) {
  struct Case {
    Vec2 stick;
    bool airborne_flyer;
    int move;
    float heading;
  };
  // Camera yaw is 90, so pushing forward gives heading 90, right 180 and back 270. On the ground
  // forward walks at 0.79 and runs at 0.81; for an airborne flyer a full push walks and a half
  // push runs.
  const Case cases[] = {{{0, 0.79f}, false, gait::kWalk, 90}, {{0, 0.81f}, false, gait::kRun, 90},
                        {{0.61f, 0}, false, gait::kRun, 180}, {{0, -1}, false, gait::kWalk, 270},
                        {{0, 1}, true, gait::kWalk, 90},      {{0, 0.5f}, true, gait::kRun, 90}};
  Creature& avatar = Avatar(50, 50);
  avatar.ang_t = 1;
  manager_->object().SetRotation(Euler(20, 90, 0));
  for (const Case& test : cases) {
    avatar.CanFly = test.airborne_flyer;
    avatar.IsOnGround = !test.airborne_flyer;
    Service<Input>().SetStick(test.stick);
    avatar.GetUserInputs(PlainWalker::kIds);
    EXPECT_EQ(avatar.anm->GetInt(param::kMove), test.move);
    EXPECT_NEAR(DeltaAngle(avatar.anm->GetFloat(param::kTurn), test.heading), 0, 0.01);
  }
}

TEST_F(CreatureControl, ItDrinksOnlyInTheShallowsAndGrazesOnlyOnGrass) {
  Creature& avatar = Avatar(50, 50);
  avatar.Herbivorous = true;
  avatar.Water = avatar.Food = 50;
  engine_.Frames(2);
  Hold(button::kDrink, 10);
  EXPECT_EQ(avatar.Water, 50);
  Hold(button::kEat, 10);
  EXPECT_NEAR(avatar.Food, 50.5f, 1e-3);
  EXPECT_EQ(avatar.anm->GetInt(param::kIdle), PlainWalker::kIds.eat);

  // With the grass map replaced, eating must gain nothing. At 33 from the pond's centre the bed is
  // at 8.95, so the water is about half a unit deep, shallow enough to drink from.
  terrain_->grass[0] = GroundMap<uint8_t>(512);
  avatar.object().SetPosition({kPond.x - 33, 9, kPond.z});
  Hold(button::kEat, 10);
  Hold(button::kDrink, 10);
  EXPECT_NEAR(avatar.Food, 50.5f, 1e-3);
  EXPECT_NEAR(avatar.Water, 50.5f, 1e-3);
}

TEST_F(CreatureControl, ACarnivoreEatsACarcassWithinReachAndSleepRestsIt) {
  Creature& avatar = Avatar(50, 50);
  avatar.Food = avatar.Stamina = 50;
  Grazer(50, 70).Health = 0;
  engine_.Frames(3);
  EXPECT_FALSE(avatar.FindPlayerFood(false));
  Creature& near = Grazer(50, 56);
  near.Health = 0;
  engine_.Frames(3);
  Hold(button::kEat, 11);
  EXPECT_NEAR(avatar.Food, 50.5f, 1e-3);

  // The fixture's state graph has no transitions, so the sleeping state has to be started by hand.
  avatar.anm->Play("Plain|Sleep");
  Hold(button::kSleep, 10);
  EXPECT_NEAR(avatar.Stamina, 50.5f, 1e-3);
  EXPECT_EQ(avatar.behavior, Behavior::kRepose);
}

TEST_F(CreatureControl, TheBodyTiltsWithTheGroundAsFarAsItsBuildAllows) {
  auto slope = std::make_shared<Terrain>(Vec3(0, 20, 0), Vec2(100), 2);
  // Raises the far edge by about 83.9 over 100 units, a slope of 40 degrees. A Quad stops tilting
  // at 30, while a Convex follows the full slope.
  slope->heights.At(0, 1) = slope->heights.At(1, 1) = 100 * std::tan(Radians(40));
  manager_->t = slope;
  for (const auto& [build, tilt] : {std::pair(Creature::IkType::Quad, 30), {Creature::IkType::Convex, 40}}) {
    Creature& c = Grazer(50, 50);
    c.object().SetPosition({50, slope->GroundY({50, 0, 50}) + 0.5f, 50});
    for (int frame = 0; frame < 300; ++frame) c.GetGroundPos(build);
    EXPECT_NEAR(DeltaAngle(0, ToEuler(c.object().Rotation()).x), -tilt, 0.1);
    EXPECT_TRUE(c.IsOnGround);
    EXPECT_NEAR(c.posY, c.Position().y - 0.5f, 1e-3);
  }
}

TEST_F(CreatureControl, InDeepWaterItIsHeldWithItsCentreAtTheSurface) {
  Creature& c = Grazer(kPond.x, kPond.z);
  c.GetGroundPos(Creature::IkType::Quad);
  EXPECT_TRUE(c.IsInWater);
  engine_.Wait(5);
  EXPECT_NEAR(c.Center().y, kWaterLevel, 0.05);
}

TEST_F(CreatureControl, TheHeadTurnsToItsTargetHalfADegreeAFrame) {
  Creature& c = Grazer(50, 50);
  c.yaw_max = 60;
  c.loop = 1;
  c.lookTGT = c.HeadPos->Position() + Vec3(10, 0, 10);
  c.RotateBone(60);
  EXPECT_EQ(c.headX, -0.5f);
  for (int frame = 0; frame < 100; ++frame) c.RotateBone(60);
  // The target is 45 degrees to the side and the head takes half of that, 22.5, reached in 45
  // steps of 0.5; the remaining calls must not overshoot.
  EXPECT_NEAR(c.headX, -22.5f, 0.01);
}

}  // namespace
}  // namespace world
