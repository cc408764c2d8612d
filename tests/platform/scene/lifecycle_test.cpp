/*
 * Pins down when objects and components are created, started, called and destroyed, and what
 * remains usable in between. Components write their calls into a shared list of lines, which Take
 * hands over and empties, so each comparison covers what happened since the last one. Further
 * tests cover events, scene loads, pooling, searches, parenting and rotation conventions.
 * Destruction is mostly put off to the end of a frame, so many checks depend on whether a frame
 * has run yet.
 */
#include <gmock/gmock.h>

#include "platform/scene/persistent.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Writes each call that it gets as "name.call".
class Witness : public Component {
 public:
  explicit Witness(Lines& lines) : lines_(lines) {}

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* call) { lines_.push_back(object().Name() + "." + call); }

  Lines& lines_;
};

class Lifecycle : public testing::Test {
 protected:
  Lines Take() { return std::exchange(lines_, {}); }
  Witness& Watch(Object& object) { return object.Add<Witness>(lines_); }

  // Declared before the engine so that it is destroyed after it: components still write here while
  // the engine shuts down.
  Lines lines_;
  testing_support::TestEngine engine_;
};

TEST_F(Lifecycle, ASceneIsCreatedWholeThenStartedAndQuittingDestroysIt) {
  const auto build = [&] {
    Object& a = NewObject("a");
    Watch(a);
    Watch(a.AddChild("b"));
    Watch(NewObject("off")).SetEnabled(false);
    // It is switched off before the builder returns and gets no call at all, which shows that
    // creation waits until the whole scene is built. "off" is just disabled, so it is created but
    // not enabled or started.
    Watch(NewObject("hidden")).object().SetActive(false);
  };
  Service<Scenes>().Register("One", {build});
  Service<Scenes>().Load("One");
  engine_.Frames(2);
  EXPECT_THAT(Take(), ElementsAre("a.create", "b.create", "off.create", "a.enable", "b.enable", "a.start",
                                  "b.start"));
  engine_.Restart();
  // Every disable comes before the first destroy. "off" was not enabled, so it has no disable.
  EXPECT_THAT(Take(), ElementsAre("a.disable", "b.disable", "a.destroy", "b.destroy", "off.destroy"));
}

TEST_F(Lifecycle, FrameCallsComeInOrder) {
  struct Hooks : System {
    explicit Hooks(Lines& lines) : lines(lines) {}
    void BeginFrame() override { lines.push_back("input"); }
    void StepPhysics() override { lines.push_back("contacts"); }
    void Animate() override { lines.push_back("animate"); }
    Lines& lines;
  };
  struct Actor : Component {
    explicit Actor(Lines& lines) : lines(lines) {}
    void OnPhysicsStep() override { lines.push_back("step"); }
    void OnFrame() override { lines.push_back("frame"); }
    void OnAfterFrame() override { lines.push_back("after"); }
    void OnDestroy() override { lines.push_back("destroy"); }
    Routine Act() {
      co_await NextFrame();
      lines.push_back("routine");
      // This marks the object for the end of the frame. The routine goes on and still gets its
      // "end" before the object is destroyed.
      object().Destroy();
      co_await EndOfFrame();
      lines.push_back("end");
    }
    Lines& lines;
  };
  Engine::Current().Provide<Hooks>(lines_);
  Actor& actor = NewObject("actor").Add<Actor>(lines_);
  // Runs up to the first co_await at once, so "routine" appears in the next frame, after that
  // frame's timers.
  actor.Run(actor.Act());
  actor.After("Timer", 0, [&] { lines_.push_back("timer"); });
  Engine::Current().RunFrame(kFrameSeconds, [&] { lines_.push_back("draw"); });
  EXPECT_THAT(Take(), ElementsAre("input", "step", "contacts", "frame", "timer", "routine", "animate",
                                  "after", "draw", "end", "destroy"));
}

TEST_F(Lifecycle, HandlesEmptyAndSubscriptionsEndWithTheirTarget) {
  Object& parent = NewObject("parent").SetTag("Thing");
  const Handle<Component> witness = Watch(parent.AddChild("child"));
  EXPECT_THAT(Take(), ElementsAre("child.create", "child.enable"));
  Event<int> event;
  int sum = 0;
  event.Subscribe(*witness, [&](int value) { sum += value; });
  event.Subscribe(parent, [&](int) {
    // The handler removes itself while the event is being raised. It must still finish, and the
    // other subscriber must not be skipped.
    event.Unsubscribe(parent);
    sum += 100;
  });
  // Takes effect at the end of the frame. Until then both raises get through: 1 + 100, then 1,
  // which makes 102. The raise after the frame adds nothing.
  parent.Destroy();
  event.Raise(1);
  event.Raise(1);
  EXPECT_TRUE(witness);
  engine_.Frames();
  event.Raise(1);
  EXPECT_EQ(sum, 102);
  EXPECT_FALSE(witness);
  // An empty handle throws when it is used, instead of reaching into a destroyed component.
  EXPECT_THROW(witness->IsLive(), std::logic_error);
  EXPECT_THAT(Take(), ElementsAre("child.disable", "child.destroy")) << "a doomed object never starts";
  EXPECT_THAT(FindAllWithTag("Thing"), IsEmpty());
}

TEST_F(Lifecycle, AComponentMayDestroyItselfAtOnceOrThrow) {
  struct Rash : Component {
    void OnFrame() override {
      object().DestroyNow();
      // Reads the name after DestroyNow, so the object's memory has to last until the call
      // returns.
      throw std::runtime_error("oops from " + object().Name());
    }
  };
  NewObject("first").Add<Rash>();
  NewObject("second").Add<Rash>();
  engine_.Frames(2);
  // One error each, although two frames ran: a failure does not keep the second object from its
  // turn, and both are gone by the next frame.
  EXPECT_EQ(engine_.Errors(), 2);
  EXPECT_TRUE(engine_.Logged("oops from second"));
  EXPECT_THAT(AllObjects(), IsEmpty());
}

TEST_F(Lifecycle, SceneLoadsCanBeHeldAndKeepOnlyTheFirstPersistentObject) {
  struct Keeper : Persistent<Keeper> {
    void OnCreate() override { KeepFirstInstance(); }
  };
  Scenes& scenes = Service<Scenes>();
  for (const char* name : {"One", "Two"}) {
    // The name is captured by value because the builder runs later, when the loop variable no
    // longer exists.
    const auto build = [name] {
      NewObject(name);
      NewObject("Keeper").Add<Keeper>();
    };
    scenes.Register(name, {build});
  }
  scenes.Load("One");
  engine_.Frames();
  Keeper* first = Keeper::Instance;

  const auto load = scenes.LoadInBackground("Two");
  load->AllowActivation(false);
  // An unknown name is logged and does not disturb the load that is being held.
  scenes.Load("Nowhere");
  engine_.Frames(10);
  // Asking again for a scene that is already loading returns the same load.
  EXPECT_EQ(scenes.LoadInBackground("Two"), load);
  EXPECT_EQ(load->Progress(), SceneLoad::kHeldProgress);
  EXPECT_EQ(scenes.CurrentName(), "One");
  EXPECT_TRUE(engine_.Logged("no scene \"Nowhere\""));

  load->AllowActivation(true);
  engine_.Frames(2);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(FindObject("One"));
  EXPECT_TRUE(FindObject("Two"));
  // The second scene builds a Keeper too, but the first one outlives the change and the newcomer
  // is removed.
  EXPECT_THAT(FindAll<Keeper>(), ElementsAre(first));
}

TEST_F(Lifecycle, APoolReusesObjectsAndForgetsTheirOldReturns) {
  Pool& pool = NewObject("pool").Add<Pool>();
  pool.Add({"puff", [&](Object& object) { Watch(object); }});
  Object* puff = pool.Spawn("puff", {1, 2, 3});
  // Still pending when the object is returned by hand and spawned again. The wait of 2 seconds
  // passes its time, and it must not take the reused object away.
  pool.Return(*puff, 1);
  engine_.Frames();
  pool.Return(*puff);
  EXPECT_EQ(pool.Spawn("puff", {4, 5, 6}), puff);
  engine_.Wait(2);
  EXPECT_EQ(puff->Position(), Vec3(4, 5, 6));
  // Creation and start happen once, reuse just enables again. A second disable would mean that the
  // old return had struck.
  EXPECT_THAT(Take(), ElementsAre("puff.create", "puff.enable", "puff.start", "puff.disable", "puff.enable"));
}

TEST_F(Lifecycle, SearchesGoInCreationOrderAndSkipTheInactive) {
  Object* a = &NewObject("twin");
  Object* b = &NewObject("twin").SetTag("Pair");
  a->SetTag("Pair").SetParent(b);
  // "b" got the tag first and is the parent, but "a" was created first, and that decides.
  EXPECT_THAT(FindAllWithTag("Pair"), ElementsAre(a, b));
  EXPECT_EQ(FindObject("twin/twin"), a);
  a->SetActive(false);
  EXPECT_EQ(FindObject("twin"), b);
  // Looking up a child by name finds inactive ones too, unlike the searches.
  EXPECT_EQ(b->Child("twin"), a);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose) {
  Object& parent = NewObject("parent").SetPosition({1, 2, 3}).SetRotation(Euler(0, 90, 0)).SetLocalScale(2);
  Object& child = NewObject("child").SetPosition({5, 2, 3}).SetParent(&parent);
  // The child is 4 to the right in the world. The parent's quarter turn makes that its forward
  // direction, and its scale of 2 halves it, giving (0, 0, 2).
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
  EXPECT_LT(Angle(child.Rotation(), kNoRotation), 1e-3f);
  const uint32_t stamp = child.PoseStamp();
  // Forward for the parent is the world's right, and the step of 1 is not scaled, so the child
  // goes from x = 5 to 6. Its stamp must change although its local pose did not.
  parent.MoveLocally(kForward);
  EXPECT_NE(child.PoseStamp(), stamp);
  EXPECT_LT(glm::distance(child.Position(), Vec3(6, 2, 3)), 1e-5f);
}

TEST(Rotations, FollowTheLeftHandedConventions) {
  EXPECT_LT(Angle(Euler(0, 90, 0) * kForward, kRight), 1e-3f);
  EXPECT_LT(Angle(Euler(90, 0, 0) * kForward, -kUp), 1e-3f);
  EXPECT_LT(glm::distance(ToEuler(Euler(-20, 200, -10)), Vec3(340, 200, 350)), 1e-2f);
  // At a pitch of 90 yaw and roll turn about the same axis, so the angles may come back different.
  // The rotations are compared instead.
  EXPECT_LT(Angle(Euler(ToEuler(Euler(90, 30, 10))), Euler(90, 30, 10)), 0.1f);
  EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 1e-2f);
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3f);
}

}  // namespace
}  // namespace platform
