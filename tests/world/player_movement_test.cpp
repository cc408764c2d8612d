/*
 * Checks that a tap on the ground leads a walker across a navigation mesh at the pace of its walk
 * animation. A tap goes in as touch input at the point's screen position, the ground's Pressable
 * passes the hit to PlayerMovement, and the test steps the engine and watches the walker's
 * position. The remaining cases cover a tap off the mesh and a mesh with no triangles.
 */
#include "world/player_movement.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/physics/pressable.h"
#include "platform/render/camera.h"
#include "support/test_engine.h"

namespace world {
namespace {

using namespace platform;

// A yard 20 square, parted by a gap that reaches from the near edge to z = 4.
std::shared_ptr<NavMesh> Yard() {
  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
  for (const Rect& slab : {Rect{{-10, -10}, {-1, 4}}, Rect{{1, -10}, {10, 4}}, Rect{{-10, 4}, {10, 10}}}) {
    // The offset must be taken before the slab's own points are added: the second slab starts at 4
    // and gets 4, 5, 6, 4, 6, 7.
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(points.size() + corner);
    points.insert(points.end(), {{slab.min.x, 0, slab.min.y},
                                 {slab.min.x, 0, slab.max.y},
                                 {slab.max.x, 0, slab.max.y},
                                 {slab.max.x, 0, slab.min.y}});
  }
  return std::make_shared<NavMesh>(points, indices);
}

class ClickToMove : public testing::Test {
 protected:
  ClickToMove() {
    NewObject("Camera").SetPosition({0, 50, 0}).SetRotation(Euler(90, 0, 0)).Add<Camera>();
    StateGraph graph;
    graph.State("Idle").Tag("Locomotion").Loops();
    AnimationClip walk{.name = "Walk", .loops = true};
    // Two keys a second apart move the root by 2 units, which sets the pace at 2 units a second.
    walk.root_travel = Track<Vec3>::Baked({Vec3(), kForward * 2.0f}, 1);
    graph.State("Walk", Share(std::move(walk))).Tag("Locomotion");
    graph.From("Idle").To("Walk").When(Above("Speed", 0.5f));
    graph.From("Walk").To("Idle").When(Below("Speed", 0.5f));

    PlayerMovement& movement = walker_.Add<PlayerMovement>();
    movement.animator = walker_.Add<Animator>(Share(std::move(graph)));
    movement.agent = walker_.Add<NavAgent>(Yard());
    Object& ground = NewObject("Ground");
    ground.Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0));
    ground.Add<Pressable>().clicked.Subscribe(movement, [&](const Hit& hit) { movement.OnGroundClick(hit); });
    engine_.Frames(1);
  }

  void Tap(Vec3 point) {
    for (TouchPhase phase : {TouchPhase::kBegan, TouchPhase::kEnded}) {
      Service<Input>().FeedTouch(0, phase, Vec2(Camera::Main()->WorldToScreen(point)));
    }
    engine_.Frames(2);
  }
  bool IsAt(Vec3 point) const { return glm::length(Flat(walker_.Position() - point)) < 0.005f; }

  // Members are initialised in declaration order, so the engine exists before walker_ calls
  // NewObject.
  testing_support::TestEngine engine_;
  Object& walker_ = NewObject("Walker").SetPosition({-5, 0, -5});
};

TEST_F(ClickToMove, ItWalksRoundTheGapAtItsAnimationsPaceThenIgnoresTapsForAMoment) {
  const Vec3 goal(5, 0, -5), next(5, 0, 0);
  Tap(goal);
  const float start = Time::Now();
  float farthest = -10;
  ASSERT_TRUE(engine_.Until([&] {
    farthest = std::max(farthest, walker_.Position().z);
    return IsAt(goal);
  }));
  EXPECT_GT(farthest, 4);
  // Round the gap's corners at z = 4 the way is at least 21.7 long, about 10.9 seconds at 2 units
  // a second; keeping clear of the edges adds to that.
  EXPECT_NEAR(Time::Now() - start, 13, 2);

  // This tap comes right after arrival and must be ignored, whereas the same tap two seconds later
  // is obeyed.
  Tap(next);
  engine_.Wait(2);
  EXPECT_TRUE(IsAt(goal));
  Tap(next);
  EXPECT_TRUE(engine_.Until([&] { return IsAt(next); }, 6));
}

TEST_F(ClickToMove, ATapBesideTheMeshLeadsToItsEdge) {
  Tap({-0.5f, 0, -5});
  engine_.Wait(6);
  // The mesh ends at x = -1, and the walker is expected to stop a little inside it, between -2 and
  // -1.4.
  EXPECT_NEAR(walker_.Position().x, -1.7f, 0.3f);
}

TEST_F(ClickToMove, AMeshWithNoGroundIsEmptyAndSaysSo) {
  const NavMesh nothing({}, {});
  EXPECT_EQ(engine_.Errors(), 1);
  EXPECT_TRUE(nothing.FindPath({}, kForward).empty());
}

}  // namespace
}  // namespace world
