/*
 * Checks how bodies move, collide, sleep and report their contacts, mostly against numbers worked
 * out by hand. The fixture gives each test an engine; Steps() runs frames of one physics step,
 * 0.02 seconds, while engine_.Wait() lets whole seconds pass. ContactLog records the calls that an
 * object gets. Tests set things up, let time pass, and then compare places, speeds and calls.
 */
#include "platform/physics/contact_log.h"
#include "platform/physics/physics_fixture.h"

namespace platform {
namespace {

using testing::ElementsAre;
using BodyTest = PhysicsTest;

TEST_F(BodyTest, EachKindOfPushActsForOneStepAndOutlastsAVelocityReset) {
  // Two pushes of 5 make 10, on a mass of 4. A force gives 10 / 4 * 0.02 = 0.05, an acceleration
  // 10 * 0.02 = 0.2, an impulse 10 / 4 = 2.5.
  const std::pair<Push, float> cases[] = {{Push::kForce, 0.05f},
                                          {Push::kAcceleration, 0.2f},
                                          {Push::kImpulse, 2.5f},
                                          {Push::kVelocityChange, 10}};
  for (const auto& [push, speed] : cases) {
    Body& body = Ball({}, false);
    body.mass = 4;
    body.AddForce({5, 0, 0}, push);
    body.AddForce({5, 0, 0}, push);
    // Pushes wait for the next step, so this must not wipe them out.
    body.SetVelocity({});
    Steps(3);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(speed, 0, 0), 1e-5));
    body.object().DestroyNow();
  }
}

TEST_F(BodyTest, DampingLocksAndRelativeTorque) {
  Body& body = Ball({});
  body.object().SetRotation(Euler(0, 90, 0));
  body.linear_damping = 4;
  body.angular_damping = 0;
  body.lock_position.y = true;
  body.lock_rotation.z = true;
  body.SetVelocity({10, 3, 0});
  body.AddRelativeTorque({1, 0, 2}, Push::kVelocityChange);
  Steps(2);
  // Each step divides the speed by 1 + 4 * 0.02 = 1.08. The turn about y swings the torque's z
  // part of 2 onto world x, and its x part onto z, which is locked.
  EXPECT_THAT(body.Velocity(), IsNear(Vec3(10 / 1.08f / 1.08f, 0, 0), 1e-4));
  EXPECT_EQ(body.Position().y, 0);
  EXPECT_THAT(body.Spin(), IsNear(Vec3(2, 0, 0), 1e-4));
}

TEST_F(BodyTest, MassAndItsCentreComeFromTheSolidColliders) {
  Object& owner = NewObject("Owner").SetPosition({10, 0, 0}).SetLocalScale(2).SetRotation(Euler(0, 90, 0));
  Body& body = owner.Add<Body>();
  owner.Add<BoxCollider>();
  owner.AddChild("Front").SetLocalPosition({0, 0, 2}).Add<BoxCollider>(Vec3(1, 1, 3));
  owner.AddChild("Senses").SetLocalPosition({0, 9, 0}).Add<SphereCollider>(5).trigger = true;
  body.SetDensity(0.5f);
  // At scale 2 the boxes hold 8 and 24, so 32 * 0.5 = 16; the trigger adds nothing. The centre
  // lies at 24 * 4 / 32 = 3 along local z, which the turn points along world x: 10 + 3 = 13.
  EXPECT_NEAR(body.mass, 16, 1e-3);
  EXPECT_THAT(body.LocalCenterOfMass(), IsNear(Vec3(0, 0, 3), 1e-4));
  EXPECT_THAT(body.WorldCenterOfMass(), IsNear(Vec3(13, 0, 0), 1e-4));
}

TEST_F(BodyTest, EveryShapeComesToRestOnEveryGround) {
  const std::vector<Vec3> corners = {{-.5, -.5, -.5}, {.5, -.5, -.5}, {-.5, -.5, .5}, {.5, -.5, .5},
                                     {-.4, .5, -.4},  {.4, .5, -.4},  {-.4, .5, .4},  {.4, .5, .4}};
  const std::function<void(Object&)> shapes[] = {
      [](Object& o) { o.Add<BoxCollider>(); }, [](Object& o) { o.Add<SphereCollider>(); },
      [](Object& o) { o.Add<CapsuleCollider>(Vec3(-1, 0, 0), Vec3(1, 0, 0), 0.5f); },
      [&](Object& o) { o.Add<MeshCollider>(corners); }};
  const std::function<void(Object&)> grounds[] = {
      [](Object& o) { o.Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0)); },
      [](Object& o) { o.Add<TerrainCollider>(std::make_shared<Terrain>(Vec3(-8, 0, -8), Vec2(16), 5)); },
      [](Object& o) {
        o.Add<MeshCollider>(std::vector<Vec3>{{-20, 0, -9}, {0, 0, 20}, {20, 0, -9}},
                            std::vector{0u, 1u, 2u});
      }};
  for (size_t i = 0; i < std::size(grounds) * std::size(shapes); ++i) {
    SCOPED_TRACE(i);
    Object& ground = NewObject("Ground");
    // With four shapes, i = 6 picks ground 6 / 4 = 1, the terrain, and shape 6 % 4 = 2, the
    // capsule.
    grounds[i / std::size(shapes)](ground);
    Object& thing = ground.AddChild("Thing").SetPosition({0, 30, 0});
    shapes[i % std::size(shapes)](thing);
    Body& body = thing.Add<Body>();
    body.angular_damping = 2;  // or round things would roll on for ever
    engine_.Wait(6);
    EXPECT_NEAR(thing.Position().y, 0.5f, 0.03f);
    EXPECT_TRUE(body.Asleep());
    ground.DestroyNow();
  }
}

TEST_F(BodyTest, ASleeperWakesWhenHitOrWhenItsSupportGoes) {
  Floor();
  Object& shelf = Block("Shelf", {5, 2, 0});
  Body& high = Block("High", {5, 3, 0}).Add<Body>();
  Body& low = Block("Low", {0, 0.5f, 0}).Add<Body>();
  engine_.Wait(2);
  ASSERT_TRUE(high.Asleep() && low.Asleep());

  shelf.Destroy();
  Ball({0, 0.5f, -3}, false).SetVelocity({0, 0, 10});
  engine_.Wait(2);
  EXPECT_NEAR(high.Position().y, 0.5f, 0.03f);
  EXPECT_GT(low.Position().z, 0.5f);
}

TEST_F(BodyTest, AFastSpringyBallNeitherEscapesNorSlows) {
  for (float side : {-5.0f, 5.0f}) {
    Block("Wall", {side, 0, 0}, {0.1f, 2, 11});
    Block("Wall", {0, 0, side}, {11, 2, 0.1f});
  }
  Block("Brick", {1, 0, 2}, {2, 1, 1}).SetRotation(Euler(0, 20, 0));
  Body& ball = Ball({}, false);
  ball.object().Get<Collider>()->surface = Surface::Springy();
  ball.lock_position.y = true;
  ball.SetVelocity({18, 0, 24});
  ContactLog& log = ball.object().Add<ContactLog>();
  // At speed 30 a step covers 0.6, more than the ball's width of 0.5 and the walls' 0.1, so
  // checking only where each step ends could let it through.
  for (int step = 0; step < 3000; ++step) {
    Steps(1);
    // The walls' inner faces are at 4.95 and the radius is 0.25, so the centre should turn back
    // near 4.7.
    ASSERT_LT(std::max(std::abs(ball.Position().x), std::abs(ball.Position().z)), 4.8f) << step;
    ASSERT_NEAR(glm::length(ball.Velocity()), 30, 0.1f) << step;
  }
  EXPECT_GT(log.calls.size(), 300u);
}

TEST_F(BodyTest, OverlapIsUndoneNoFasterThanAllowedAndGivesNoSpeed) {
  Block("Rock", {}, Vec3(4));
  Body& body = Ball({1.25f, 0, 0}, false);
  body.max_escape_speed = 0;
  Steps(5);
  EXPECT_EQ(body.Position().x, 1.25f);
  body.max_escape_speed = 5;
  Steps(3);
  // Three steps at 5 * 0.02 = 0.1 each. The ball is clear of the rock at 2 + 0.25 = 2.25.
  EXPECT_NEAR(body.Position().x, 1.55f, 1e-3);
  Steps(20);
  EXPECT_NEAR(body.Position().x, 2.25f, 0.02f);
  EXPECT_EQ(body.Velocity(), Vec3());
}

TEST_F(BodyTest, ASmoothBodyCoversTheSameGroundInEveryFrame) {
  Body& body = Ball({}, false);
  body.smooth = true;
  body.SetVelocity({30, 0, 0});
  engine_.Frames(2);
  for (int frame = 0; frame < 6; ++frame) {
    const float before = body.object().Position().x;
    engine_.Frames(1);
    // A frame of 1/30 second holds one or two steps of 0.6, so unsmoothed movement would jump by
    // 0.6 or 1.2.
    EXPECT_NEAR(body.object().Position().x - before, 1, 1e-3);
  }
  body.object().SetPosition({0, 5, 0});
  Steps(1);
  EXPECT_THAT(body.Position(), IsNear(Vec3(0.6f, 5, 0), 1e-4));
}

TEST_F(BodyTest, BothSidesHearABounceBeginAndEnd) {
  ContactLog& wall = Block("Wall", {2, 0, 0}).Add<ContactLog>();
  Body& ball = Ball({}, false);
  ball.object().Get<Collider>()->surface = Surface::Springy();
  ContactLog& own = ball.object().Add<ContactLog>();
  // A component that is switched off must still hear its contacts.
  own.SetEnabled(false);
  own.on_begin = [](const Contact& contact) {
    EXPECT_THAT(contact.relative_velocity, IsNear(Vec3(-9, 0, 0), 1e-3));
  };
  ball.SetVelocity({9, 0, 0});
  Steps(20);
  EXPECT_THAT(wall.calls, ElementsAre("begin Ball", "end Ball"));
  EXPECT_THAT(own.calls, ElementsAre("begin Wall", "end Wall"));
  EXPECT_THAT(own.normal, IsNear(Vec3(-1, 0, 0), 1e-3));
  // The velocity is the other side's minus one's own, and the log keeps that of the last call. At
  // the end the ball flies off at -9 from a still wall.
  EXPECT_THAT(wall.relative_velocity, IsNear(Vec3(-9, 0, 0), 1e-3));
}

TEST_F(BodyTest, AColliderOnAMovedBoneTouchesUnderItsOwnName) {
  Object& biter = NewObject("Biter");
  biter.Add<Body>().use_gravity = false;
  biter.Get<Body>()->lock_position = biter.Get<Body>()->lock_rotation = Axes::All();
  Object& neck = biter.AddChild("Neck");
  neck.AddChild("Jaw").SetLocalPosition({0, 0, 3}).Add<SphereCollider>();
  ContactLog& owner = biter.Add<ContactLog>();
  ContactLog& post = Block("Post", {3, 0, 0}).Add<ContactLog>();
  post.on_begin = [&](const Contact& contact) { EXPECT_EQ(&contact.OtherOwner(), &biter); };
  Steps(2);
  // Swings the jaw from (0, 0, 3) to (3, 0, 0), into the post. Of the five steps, the first begins
  // the contact and the other four count as stays.
  neck.SetRotation(Euler(0, 90, 0));
  Steps(5);
  neck.SetActive(false);
  Steps(1);
  EXPECT_THAT(post.calls, ElementsAre("begin Jaw", "end Jaw"));
  EXPECT_EQ(owner.stays, 4);
}

TEST_F(BodyTest, AKinematicBodyStaysPutAndSetsOffTriggers) {
  Object& coin = Block("Coin", {0, 0, 3});
  coin.Get<Collider>()->trigger = true;
  ContactLog& taken = coin.Add<ContactLog>();
  // Solid, and in the same place as the coin: a kinematic body must pass through it without a
  // call.
  Block("Scenery", {0, 0, 3});
  Body& hopper = Ball({});
  ContactLog& own = hopper.object().Add<ContactLog>();
  hopper.SetVelocity({5, 0, 0});
  hopper.SetKinematic(true);
  for (int hop = 0; hop < 6; ++hop) {
    hopper.object().Move({0, 0, 1});
    Steps(3);
  }
  EXPECT_EQ(hopper.Position(), Vec3(0, 0, 6));
  EXPECT_THAT(taken.calls, ElementsAre("enter Ball", "leave Ball"));
  EXPECT_THAT(own.calls, ElementsAre("enter Coin", "leave Coin"));
  hopper.SetKinematic(false);
  Steps(1);
  // One step of gravity alone: the speed of 5 did not survive being kinematic.
  EXPECT_THAT(hopper.Velocity(), IsNear(Vec3(0, -9.81f * 0.02f, 0), 1e-4));
}

TEST_F(BodyTest, AContactCallMayBreakThingsApart) {
  Floor();
  Object& car = Block("Car", {0, 1, 0});
  car.Add<Body>();
  Object& door = car.AddChild("Door").SetLocalPosition({2, 0, 0});
  door.Add<BoxCollider>();
  car.Add<ContactLog>().on_begin = [&](const Contact&) {
    door.SetParent(nullptr);
    door.Add<Body>().AddForce({0, 8, 0}, Push::kVelocityChange);
    // Comes last because the car owns the log whose callback this is.
    car.DestroyNow();
  };
  engine_.Wait(1);
  EXPECT_GT(door.Position().y, 2);
  EXPECT_EQ(engine_.Errors(), 0);
}

TEST_F(BodyTest, LayersThatDoNotMeetPassThrough) {
  Floor().SetLayer(8);
  SetLayersMeet(3, 8, false);
  Body& ghost = Ball({0, 1, 0});
  ghost.object().SetLayer(3);
  const Body& solid = Ball({2, 1, 0});
  engine_.Wait(2);
  EXPECT_LT(ghost.Position().y, -5);
  EXPECT_GT(solid.Position().y, 0);
}

TEST_F(BodyTest, AHeapOnHillsFallsTheSameWayEachTimeAndStaysAboveGround) {
  auto tumble = [&] {
    // This must start the random numbers afresh as well, or the two heaps would differ from the
    // outset.
    engine_.Restart();
    const auto hills = Hills();
    std::vector<Body*> bodies;
    for (int i = 0; i < 20; ++i)
      bodies.push_back(&Block("Box", Vec3(0, 20 + i * 1.5f, 0) + Rng().InsideSphere()).Add<Body>());
    engine_.Wait(5);
    std::vector<Vec3> places;
    for (const Body* body : bodies) {
      places.push_back(body->Position());
      EXPECT_GT(places.back().y, hills->GroundY(places.back()) + 0.3f);
    }
    return places;
  };
  EXPECT_EQ(tumble(), tumble());
}

}  // namespace
}  // namespace platform
