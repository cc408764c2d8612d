/*
 * Asks the physics scene questions: rays, overlaps, the area at a point, terrain lookups and the
 * moves of a character. Most tests place objects and ask at once, without running a frame, since
 * answers must follow the scene as it stands. The first two tests mostly ask through NameAhead(),
 * which looks from the origin along forward.
 */
#include "platform/physics/area.h"
#include "platform/physics/character.h"
#include "platform/physics/contact_log.h"
#include "platform/physics/physics_fixture.h"

namespace platform {
namespace {

using testing::ElementsAre;
using QueryTest = PhysicsTest;

// Gives an empty name when the ray hits nothing.
std::string NameAhead(const Filter& filter = {}, float length = kEndless) {
  const std::optional<Hit> hit = Raycast({{}, kForward}, length, filter);
  return hit ? hit->HitObject().Name() : "";
}

TEST_F(QueryTest, ARayFindsTheNearestThatPassesAndLeavesWhatItStartsIn) {
  // This and the next two contain the origin, where the ray starts, so it must not report them.
  Block("AroundBox", {});
  NewObject("AroundSphere").Add<SphereCollider>(2, Vec3(0, 0, 1));
  NewObject("AroundCapsule").Add<CapsuleCollider>(Vec3(0, 0, -1), Vec3(0, 0, 3), 0.5f);
  Object& mist = Block("Mist", {0, 0, 5});
  mist.Get<Collider>()->trigger = true;
  Block("Rock", {0, 0, 10});
  NewObject("Tree").SetLayer(9).SetPosition({0, 0, 900}).Add<CapsuleCollider>();

  EXPECT_EQ(NameAhead(), "Mist");
  // Mist begins at 4.5, half its size before its centre, so a ray of 4 falls short.
  EXPECT_EQ(NameAhead({}, 4), "");
  EXPECT_EQ(NameAhead({.triggers = false}), "Rock");
  EXPECT_EQ(NameAhead({.ignore = &mist}), "Rock");
  const std::optional<Hit> tree = Raycast({{}, kForward}, kEndless, {.layers = LayerMask::Of(9)});
  ASSERT_TRUE(tree);
  // 900 less the capsule's radius of 0.5.
  EXPECT_NEAR(tree->distance, 899.5f, 0.02f);
  EXPECT_THAT(tree->normal, IsNear(-kForward, 0.02));
}

TEST_F(QueryTest, QuestionsSeeMovesScalesAndSwitchesAtOnce) {
  Object& parent = NewObject("Parent");
  Object& mole = Block("Mole", {3, 0, 10}).SetParent(&parent);
  EXPECT_EQ(NameAhead(), "");
  parent.Move({-3, 0, 0});
  EXPECT_EQ(NameAhead(), "Mole");
  // Now at x = 2 and 1 wide, Mole spans 1.5 to 2.5 and the ray at 0 misses. Five wide, it spans
  // -0.5 to 4.5.
  parent.Move({2, 0, 0});
  EXPECT_EQ(NameAhead(), "");
  mole.SetLocalScale({5, 1, 1});
  EXPECT_EQ(NameAhead(), "Mole");
  mole.Get<Collider>()->SetEnabled(false);
  EXPECT_EQ(NameAhead(), "");
  mole.Get<Collider>()->SetEnabled(true);
  EXPECT_EQ(NameAhead(), "Mole");
}

TEST_F(QueryTest, OverlapGoesByTheTrueShapeAndIncludesTriggers) {
  Collider* inside = Block("Inside", {0.2f, 0, 0}, Vec3(0.1f)).Get<Collider>();
  Collider* around = Block("Around", {}, Vec3(50)).Get<Collider>();
  around->trigger = true;
  // Its nearest corner is (1.7, 1.7, 1.7), about 2.9 away, though it overlaps the box around the
  // sphere.
  Block("AtTheCorner", Vec3(2.2f));
  Block("OtherLayer", {}).SetLayer(4);
  EXPECT_THAT(OverlapSphere({}, 2, {.layers = LayerMask::Of(0)}), ElementsAre(inside, around));
}

TEST_F(QueryTest, RaysMeetTheTerrainWhereItsHeightsSay) {
  const auto hills = Hills();
  EXPECT_EQ(ActiveTerrain(), hills);
  for (int i = 0; i < 400; ++i) {
    Vec3 from(Rng().Range(-40.0f, 40.0f), 30, Rng().Range(-40.0f, 40.0f));
    if (i % 4 == 0) from = glm::round(from / 4.0f) * 4.0f;  // exactly over a sample
    // Odd rays lean and even ones fall straight down, among them those that meet a sample, where
    // cells join.
    const Vec3 lean = i % 2 ? Flat(Rng().InsideSphere()) * 0.9f : Vec3();
    const std::optional<Hit> hit = Raycast({from, lean - kUp});
    ASSERT_TRUE(hit) << i;
    EXPECT_NEAR(hit->point.y, hills->GroundY(hit->point), 1e-3);
    EXPECT_LT(Angle(hit->normal, hills->Normal(hills->Fraction(hit->point))), 6);
  }
  EXPECT_FALSE(Raycast({{70, 30, 0}, -kUp}));
}

TEST_F(QueryTest, TerrainCoverIsSafeToReadBeyondTheEdge) {
  Terrain terrain({100, 0, 100}, Vec2(8), 3);
  terrain.grass.emplace_back(4, 7);
  terrain.weights.assign(2, GroundMap<float>(4));
  terrain.weights[1].At(3, 0) = 1;
  EXPECT_EQ(terrain.GrassDensity(0, 3, 3), 7);
  EXPECT_EQ(terrain.GrassDensity(0, 4, 0) + terrain.GrassDensity(0, 0, -1), 0);
  // Beyond the edge the nearest cell counts, here (3, 0), whereas grass out there is 0.
  EXPECT_THAT(terrain.WeightsAt({500, 0, -20}), ElementsAre(0, 1));
  EXPECT_THAT(terrain.WeightsAt({105, 0, 101}), ElementsAre(0, 0));
}

TEST_F(QueryTest, AreasAreFoundByXAndYAlone) {
  Area& back = NewObject("Back").SetPosition({0, 0, 50}).SetLocalScale({4, 2, 1}).Add<Area>();
  Area& front = NewObject("Front").SetPosition({1, 0, -3}).Add<Area>();
  // Back spans -2 to 2 by -1 to 1, so a y of 0.9 is inside and 1.1 is not.
  EXPECT_EQ(AreaAt({-1.9f, 0.9f}), &back);
  EXPECT_EQ(AreaAt({-1.9f, 1.1f}), nullptr);
  EXPECT_EQ(AreaAt({1, 0}), &front);
  front.object().SetActive(false);
  EXPECT_EQ(AreaAt({1, 0}), &back);
}

TEST_F(QueryTest, ACharacterFollowsTheGroundSlidesAlongWallsAndSetsOffTriggers) {
  const auto hills = Hills();
  Block("Wall", {10, 10, 0}, {0.1f, 20, 100});
  Object& gate = Block("Gate", {9, 10, 20}, {4, 20, 4});
  gate.Get<Collider>()->trigger = true;
  const ContactLog& log = gate.Add<ContactLog>();
  Character& walker = NewObject("Walker").SetPosition({0, 14, 0}).Add<Character>(0.5f, 2, kUp);
  for (int frame = 0; frame < 30; ++frame) {
    walker.Move({1, -1, 1});
    engine_.Frames(1);
  }
  const Vec3 end = walker.object().Position();
  // The wall's face is at 9.95 and the radius is 0.5, so x stops at 9.45 while z gets its full 30.
  EXPECT_THAT(end, IsNear(Vec3(9.45f, hills->GroundY(end), 30), 0.1));
  EXPECT_TRUE(walker.Grounded());
  EXPECT_THAT(log.calls, ElementsAre("enter Walker", "leave Walker"));

  // Pressing down on a slope must not make it slide.
  for (int frame = 0; frame < 30; ++frame) walker.Move({0, -2, 0});
  EXPECT_THAT(walker.object().Position(), IsNear(end, 0.01));
}

}  // namespace
}  // namespace platform
