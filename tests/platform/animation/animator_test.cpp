/*
 * Drives animators through small state graphs and checks states, poses, events and root motion
 * after exact numbers of frames. The engine runs 30 frames a second and the clips last one second,
 * so 15 frames are half a pass. A graph is built first, then handed to an Animator on the figure,
 * whose parameters the test changes between frames.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_view.h"
#include "platform/render/shapes.h"
#include "support/test_engine.h"

namespace platform {
namespace {

// Holds the child "Arm" at height `y`.
AnimationRef ArmAt(float y, bool loops = true) {
  // A single key holds the arm still, so the height shows which state is playing, or how far a
  // blend between two has come.
  return Share(AnimationClip{.loops = loops, .bones = {{.object = "Arm", .position = {{0, Vec3(0, y, 0)}}}}});
}

struct Lamp : Component {
  float glow = 7;
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Moves the graph out, so a test must finish building it first. Each call adds one more Animator
  // to the same figure.
  Animator& Play(StateGraph& graph) { return figure_.Add<Animator>(Share(std::move(graph))); }

  // Declared first because the objects below need a running engine when they are made.
  testing_support::TestEngine engine_;
  Object& figure_ = NewObject("Figure");
  Object& arm_ = figure_.AddChild("Body").AddChild("Arm");
};

TEST_F(AnimatorTest, ATriggerLatchesUntilItsTransitionBlendsToTheNextState) {
  StateGraph graph;
  graph.State("Idle", ArmAt(0)).Tag("Calm");
  graph.State("Wave", ArmAt(10)).Tag("Busy");
  // Both the trigger and the number must agree. The trigger comes first and has to stay set until
  // Mood becomes 2.
  graph.From("Idle").To("Wave").On("Wave").When(Equals("Mood", 2)).Blend(1);
  Animator& animator = Play(graph);

  animator.SetTrigger("Wave");
  engine_.Frames(5);
  animator.SetInt("Mood", 2);
  EXPECT_TRUE(animator.GetBool("Wave"));
  EXPECT_FALSE(animator.InTransition());
  EXPECT_EQ(animator.Next().name, "");

  // One frame starts the blend and 15 carry it through half of its second, so the arm is midway
  // between 0 and 10.
  engine_.Frames(16);
  EXPECT_FALSE(animator.GetBool("Wave"));
  EXPECT_TRUE(animator.Current().IsTag("Calm") && animator.Next().IsTag("Busy"));
  EXPECT_NEAR(animator.TransitionProgress(), 0.5f, 1e-4f);
  EXPECT_NEAR(arm_.LocalPosition().y, 5, 1e-3f);

  engine_.Frames(16);
  EXPECT_EQ(animator.Current().name, "Wave");
  EXPECT_FALSE(animator.InTransition());
}

TEST_F(AnimatorTest, AnyStateInterruptsABlendWithoutAJumpAndDoesNotRestartItself) {
  StateGraph graph;
  graph.State("Idle", ArmAt(0));
  graph.State("Walk", ArmAt(10));
  graph.State("Die", ArmAt(-10, false));
  graph.From("Idle").To("Walk").Blend(1);
  graph.FromAny().To("Die").When(Equals("Idle", -1)).Blend(1);
  Animator& animator = Play(graph);
  engine_.Frames(16);

  // The number shares its name with a state, but the two are separate. It stays at -1, so a state
  // that could interrupt itself would start over in every frame.
  animator.SetInt("Idle", -1);
  engine_.Frames(1);
  // The new blend sets out from the pose at the moment of interruption, 5, not from either state's
  // own height. Halfway to -10 that gives -2.5.
  EXPECT_NEAR(arm_.LocalPosition().y, 5, 1e-3f);
  engine_.Frames(15);
  EXPECT_NEAR(arm_.LocalPosition().y, -2.5f, 1e-3f);
  engine_.Frames(60);
  EXPECT_NEAR(animator.Current().normalized_time, 2.5f, 1e-3f);  // a one-shot's time keeps growing
}

TEST_F(AnimatorTest, ALoopLeavesOnlyAsItPassesItsEndAndAOneShotAnyTimeAfter) {
  for (const bool loops : {true, false}) {
    StateGraph graph;
    graph.State("Bite", ArmAt(0, loops));
    graph.State("Idle");
    graph.From("Bite").To("Idle").AtEnd().When(IsTrue("Done")).Blend(0);
    Animator& animator = Play(graph);
    engine_.Frames(45);
    // Set after one and a half passes. The one-shot is past its end and leaves at once; the loop
    // has to wait for frame 60, the end of its second pass.
    animator.SetBool("Done", true);
    engine_.Frames(14);
    EXPECT_EQ(animator.Current().name, loops ? "Bite" : "Idle");
    engine_.Frames(1);
    EXPECT_EQ(animator.Current().name, "Idle");
  }
}

TEST_F(AnimatorTest, EventsFireOnceForEachPassEvenAtTheVeryStartAndEnd) {
  struct Case {
    bool loops, reversed;
    std::string heard;
  };
  // In the frame where the loop wraps, the new pass's "a" is heard before the old pass's "z". Run
  // backwards, the clip begins with "z" and ends with "a".
  for (const Case& c : {Case{false, false, "amsz"}, {true, false, "amsazms"}, {false, true, "zsma"}}) {
    StateGraph graph;
    auto& state = graph.State(
        "Step", Share(AnimationClip{.loops = c.loops, .events = {{0, "a"}, {0.25f, "m"}, {1, "z"}}}));
    state.Event(0.5f, "s");
    if (c.reversed) state.Reversed();
    std::string heard;
    Animator& animator = Play(graph);
    animator.event_passed.Subscribe(figure_, [&](std::string_view name) { heard += name; });
    engine_.Frames(55);
    EXPECT_EQ(heard, c.heard);
    // The subscription belongs to the figure, which outlives this round's string, so this animator
    // must fall silent before the next round.
    animator.SetEnabled(false);
  }
}

TEST_F(AnimatorTest, RewritesWhatItDrivesAndNothingElse) {
  Lamp& lamp = figure_.Add<Lamp>();
  StateGraph graph;
  graph.State("Glow",
              Share(AnimationClip{
                  .bones = {{.object = "Body/Arm", .scale = {{0, Vec3(2)}}}, {.object = "Missing"}},
                  .properties = {{"", PropertyOf("glow", &Lamp::glow), Track<float>::Baked({0, 4, 0}, 1)}}}));
  graph.State("Rest");
  Animator& animator = Play(graph);
  arm_.SetLocalPosition({1, 2, 3});
  engine_.Frames(12);
  EXPECT_EQ(arm_.LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(arm_.LocalScale(), Vec3(2));
  EXPECT_NEAR(lamp.glow, 3.2f, 1e-3f);

  // Rest has no clip, so what Glow drove returns to its values from before. The position, which no
  // track touches, keeps what the test gave it.
  animator.Play("Rest");
  engine_.Frames(1);
  EXPECT_EQ(arm_.LocalScale(), Vec3(1));
  EXPECT_EQ(lamp.glow, 7);
  EXPECT_EQ(engine_.Errors(), 0);
}

TEST_F(AnimatorTest, ReactivationStartsAfreshAndLazyClipsAreMadeOnceOnEntry) {
  int made = 0;
  StateGraph graph;
  graph.State("Idle", ArmAt(0));
  // The comma counts the call and returns the clip. The count must stay at 0 until Die is entered,
  // and at 1 over both lives.
  graph.State("Die", [&] { return ++made, ArmAt(-10, false); });
  graph.FromAny().To("Die").On("Die").Blend(0);
  Animator& animator = Play(graph);
  engine_.Frames(2);
  EXPECT_EQ(made, 0);

  for (int life = 0; life < 2; ++life) {
    animator.SetFloat("Turn", 90);
    animator.SetTrigger("Die");
    engine_.Frames(2);
    EXPECT_EQ(arm_.LocalPosition().y, -10);
    figure_.SetActive(false);
    // Set while the figure is inactive, this trigger must not carry over into the new life.
    animator.SetTrigger("Die");
    figure_.SetActive(true);
    engine_.Frames(1);
    EXPECT_EQ(arm_.LocalPosition().y, 0);
    EXPECT_EQ(animator.GetFloat("Turn"), 0);
  }
  EXPECT_EQ(made, 1);
}

TEST_F(AnimatorTest, RootMotionCarriesOnAcrossLoopsAndFollowsTheClock) {
  Animator& animator = figure_.Add<Animator>(
      Share(AnimationClip{.loops = true, .root_travel = Track<Vec3>::Baked({{}, {0, 0, 2}}, 1)}));
  // The turn sends forward travel along x. Thirty frames at double speed are two passes of 2
  // units, which makes 4; the last 15 frames add 2 more on unscaled time.
  figure_.SetRotation(Euler(0, 90, 0));
  engine_.Frames(7);
  animator.apply_root_motion = true;
  animator.speed = 2;
  engine_.Frames(30);
  EXPECT_NEAR(figure_.Position().x, 4, 1e-3f);

  Time::SetScale(0);
  engine_.Frames(30);
  animator.unscaled_time = true;
  engine_.Frames(15);
  EXPECT_NEAR(figure_.Position().x, 6, 1e-3f);
}

TEST_F(AnimatorTest, ACulledAnimatorWaitsUntilACameraSeesIt) {
  Object& eye = NewObject("Eye").SetPosition({0, 0, 5});
  eye.Add<Camera>();
  arm_.Add<MeshView>(Mesh::Make(shapes::Sphere(1)));
  Animator& animator = figure_.Add<Animator>(ArmAt(0));
  animator.culling = Animator::Culling::kPauseWhenUnseen;
  engine_.Frames(5);
  EXPECT_EQ(animator.Current().normalized_time, 0);
  // Cameras look along positive z, so the figure was behind this one until now.
  eye.SetPosition({0, 0, -5});
  engine_.Frames(5);
  EXPECT_GT(animator.Current().normalized_time, 0);
}

TEST_F(AnimatorTest, UnknownStatesAreLoggedAndChangeNothing) {
  StateGraph graph;
  graph.State("Idle");
  graph.From("Idle").To("Nowhere");
  Animator& animator = Play(graph);
  animator.Play("Elsewhere");
  engine_.Frames(2);
  EXPECT_EQ(animator.Current().name, "Idle");
  EXPECT_TRUE(engine_.Logged("Nowhere") && engine_.Logged("Elsewhere"));
}

}  // namespace
}  // namespace platform
