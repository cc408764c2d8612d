// The rules of the pet's sequences that the main scene's own data does not reach.
#include <gmock/gmock.h>

#include "companion/pet/sequences/camera_sequences.h"
#include "companion/pet/sequences/entry_sequences.h"
#include "companion/pet/sequences/moving_sequences.h"
#include "companion/pet/sequences/prop_sequences.h"
#include "companion/pet/sequences/raptor_sequences.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "support/test_engine.h"

namespace companion {
namespace {

using namespace platform;
using namespace testing;

// The staged sequence answers to kOwn, while kOther stands for the code of some other sequence.
constexpr int kOwn = 4, kOther = 5;
constexpr Vec3 kCameraHome{0, 2, -10};

// Remembers what a sequence last did to the eyes, for the tests to read. Only shapes 0 to 9 have a
// place in weights.
struct Eyes : PetEyes {
  void SetBlendWeight(int shape, float weight) override { weights[shape] = weight; }
  void SetAutoBlink(bool on) override { blinks = on; }

  std::array<float, 10> weights{};
  bool blinks = true;
};

Clip Hum(float seconds) {
  // At 1000 samples a second, a hum of 3 seconds has 3000 samples.
  return MakeClip("hum", 1000, std::vector<float>(RoundToInt(1000 * seconds), 0.1f));
}

// Stage has to come first in a test, since it creates pet_ and eyes_ and starts the sequence's
// life with one frame. Announce then raises a code and lets time pass, after which Heard, IsAt and
// the recorded eyes show the effect.
class Sequences : public Test {
 protected:
  // Builds a pet with one sequence, and runs its entry.
  template <class T>
  T& Stage(const std::function<void(T&)>& configure) {
    T* sequence = nullptr;
    BuildTogether([&] {
      camera_.SetPosition(kCameraHome).Add<Camera>();
      Object& body = NewObject("Pet");
      StateGraph graph;
      graph.State("Idle");
      body.Add<Animator>(Share(std::move(graph)));
      // Two triangles form a level square of 18 by 18 around the origin, where the pet stands at
      // first.
      const std::vector<Vec3> ground = {{-9, 0, -9}, {-9, 0, 9}, {9, 0, 9}, {9, 0, -9}};
      body.Add<NavAgent>(std::make_shared<NavMesh>(ground, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
      pet_ = body.Add<PlayerAniController>();
      pet_->AudioSet = body.Add<Speaker>();
      pet_->BlendShapes = eyes_ = body.Add<Eyes>();
      pet_->PlayerPos = NewObject("PlayerPos");
      pet_->main_ui_wanted.Subscribe(body, [this] { ++arrivals_; });
      sequence = &NewObject("Sequence").Add<T>();
      sequence->CurrentAniType = kOwn;
      // The prop starts hidden, so that a sequence showing it can be noticed.
      sequence->ChildItem = prop_.SetActive(false);
      // Runs before the first frame, so the sequence meets its fields already filled in.
      configure(*sequence);
    });
    engine_.Frames();
    return *sequence;
  }

  void Announce(int code, float then_wait = 0) {
    pet_->MoveComplete.Raise(*pet_, code);
    engine_.Wait(then_wait);
  }
  // A clip stays set on the speaker after it has ended, so it counts only while something is
  // playing.
  Clip Heard() const { return pet_->AudioSet->IsPlaying() ? pet_->AudioSet->clip : nullptr; }
  static bool IsAt(const Object& object, Vec3 place) {
    return glm::distance(object.Position(), place) < 0.001f;
  }

  // Declared above the objects because members are made in this order, and the initializers below
  // already call NewObject.
  testing_support::TestEngine engine_;
  Object& camera_ = NewObject("Camera");
  Object& prop_ = NewObject("Prop");
  Object& viewpoint_ = NewObject("Viewpoint").SetPosition({5, 5, -5});
  Handle<PlayerAniController> pet_;
  Handle<Eyes> eyes_;
  int arrivals_ = 0;
};

TEST_F(Sequences, OneIsNeverRestartedAndAStopCancelsOnlyTheSoundsStillToCome) {
  const std::vector<Clip> clips = {Hum(3), Hum(3)};
  auto& sequence = Stage<MoveItemSoundsItem>([&](auto& s) {
    s.Clips = clips;
    s.ClipTime = {1, 2};
    s.MoveTime = 3;
  });
  Announce(kOwn, 2);
  // By now 3.1 seconds have passed since the first code. A restart by the second one, at 2, would
  // have kept the sequence going until 5.
  Announce(kOwn, 1.1f);
  EXPECT_FALSE(sequence.IsMove || prop_.IsActive());

  for (const int stop : {kOther, kEntryCode}) {
    Announce(kOwn, 1.5f);
    EXPECT_TRUE(prop_.IsActive());
    // The first sound began at 1 and lasts 3 seconds, so at 2.5 it is still heard although its
    // sequence was stopped at 1.5, and the second has not replaced it.
    Announce(stop, 1);
    EXPECT_EQ(Heard(), clips[0]);
    EXPECT_FALSE(sequence.IsMove || prop_.IsActive());
  }
}

TEST_F(Sequences, ADestroyedOneHearsNothing) {
  auto& sequence = Stage<MoveRaptorFive>([&](auto& s) {
    s.playerControl = pet_;
    s.PlayerTrans = pet_->object();
    s.Item = prop_;
    s.MoveTime = 1;
  });
  Announce(kOwn, 0.5f);
  EXPECT_TRUE(prop_.IsActive());
  // Lets the sequence run past its MoveTime, so the prop is hidden again before the object goes
  // and could be shown only by the last code.
  engine_.Wait(1);
  sequence.object().DestroyNow();
  Announce(kOwn);
  EXPECT_FALSE(prop_.IsActive());
}

TEST_F(Sequences, AStopBringsCameraAndBackgroundHomeButAnEarlyEndDoesNot) {
  Object& background = NewObject("Background").SetPosition({0, 0, 20});
  auto& sequence = Stage<MoveItems2>([&](auto& s) {
    s.IsCameraMove = s.IsBGMove = s.IsBGScale = s.IsDelayShow = true;
    s.Movetarget = viewpoint_;
    s.BGTrans = background;
    s.ScaleBGSize = Vec3(2);
    s.DelayShowTime = 1;
    s.DelayBackTime = 4;
  });
  Announce(kOwn, 0.6f);
  // At 0.6 the background is already on its way, while the prop still waits for its delay of 1.
  EXPECT_FALSE(prop_.IsActive() || IsAt(background, {0, 0, 20}));
  Announce(kOther, 2);
  EXPECT_TRUE(IsAt(camera_, kCameraHome) && IsAt(background, {0, 0, 20}));
  EXPECT_EQ(background.LocalScale(), Vec3(1));

  Announce(kOwn, 2);
  EXPECT_TRUE(prop_.IsActive());
  EXPECT_EQ(background.LocalScale(), Vec3(2));
  // This makes 5.3 seconds since the start, enough for the return that begins at 4 to be finished.
  engine_.Wait(3.3f);
  EXPECT_FALSE(sequence.IsMove) << "the camera's return ends it";

  // Now the sequence ends at 2, before the return due at 4, so the camera stays at the viewpoint
  // however long one waits.
  sequence.MoveTime = 2;
  Announce(kOwn, 8);
  EXPECT_TRUE(IsAt(camera_, viewpoint_.Position()));
}

TEST_F(Sequences, OneThatAnswersATouchOutlastsOtherCodes) {
  auto& sequence = Stage<MoveItems3>([](auto& s) { s.CurrentAniType = CodeOf(kTouchHead); });
  Announce(CodeOf(kTouchHead));
  Announce(kOther);
  EXPECT_TRUE(sequence.IsMove);
  // The entry code ends even a sequence that went on through another code.
  Announce(kEntryCode);
  EXPECT_FALSE(sequence.IsMove);
}

TEST_F(Sequences, TheSixthAppleIsHiddenAtItsTime) {
  auto& sequence = Stage<MoveItemArchThree>([](auto& s) {
    // Only the sixth apple is visible at first. All seven times are 1, so at 1.1 each apple has
    // changed to the opposite state.
    for (int i = 0; i < 7; ++i) s.Apples.emplace_back(NewObject("Apple").SetActive(i == 5));
    s.ShowAppleTimes.assign(7, 1);
  });
  Announce(kOwn, 1.1f);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(sequence.Apples[i]->IsActive(), i != 5);
}

TEST_F(Sequences, ChainedSoundsStartAfterTheLengthOfTheFirst) {
  const std::vector<Clip> clips = {Hum(1), Hum(1), Hum(1)};
  Stage<MoveItemsSounds>([&](auto& s) { s.Clips = clips; });
  Announce(kOwn);
  // Listens at 0.75, 1.5, 2.25 and 3 seconds. The first clip is not heard at 0.75, yet its length
  // of 1 decides when the second begins.
  for (const Clip& expected : {Clip(), clips[1], Clip(), clips[2]}) {
    engine_.Wait(0.75f);
    EXPECT_EQ(Heard(), expected);
  }
}

TEST_F(Sequences, AnInterruptedFlightOfThisKindStillComesHomeAndShakes) {
  Stage<MoveItemWooThree>([&](auto& s) {
    s.MoveTarget = viewpoint_;
    s.BackDelayTime = 3;
  });
  Announce(kOwn, 2);
  // The stop hides the prop, but the camera is left where the flight had taken it.
  Announce(kOther, 0.5f);
  EXPECT_TRUE(IsAt(camera_, viewpoint_.Position()) && !prop_.IsActive());
  // At 4.5 seconds the return, delayed by 3, is over. At 11.2, below, the camera is away from home
  // once more because it shakes.
  engine_.Wait(2);
  EXPECT_TRUE(IsAt(camera_, kCameraHome));
  engine_.Wait(6.7f);
  EXPECT_FALSE(IsAt(camera_, kCameraHome));
}

TEST_F(Sequences, TheBackgroundIsLargeOnlyWhileTheCameraLiesOnItsSide) {
  Stage<MoveItemSmiTwo>([&](auto& s) {
    s.MoveTarget = viewpoint_;
    s.BG = prop_;
  });
  Announce(kOwn, 3);
  // An up direction along x means that the camera is rolled by a quarter turn. The entry code has
  // to undo both the roll and the larger scale.
  EXPECT_NEAR(camera_.Up().x, 1, 0.001f);
  EXPECT_EQ(prop_.LocalScale().x, 12);
  Announce(kEntryCode);
  EXPECT_NEAR(camera_.Up().y, 1, 0.001f);
  EXPECT_EQ(prop_.LocalScale().x, 9.5f);
}

TEST_F(Sequences, ScriptedBlinksLeaveTheEyesOpenWhenInterrupted) {
  // Both fields lead to the same recorder, so the weights and the blink switch can be read in one
  // place.
  Stage<MoveItemsThree>([&](auto& s) { s.render = s.EyeSet = eyes_; });
  Announce(kOwn);
  // The interruption must come while shape 9 is at full weight, in the middle of a blink; stopped
  // between blinks, the eyes would be open anyway.
  ASSERT_TRUE(engine_.Until([&] { return eyes_->weights[9] == 100; }, 1.6f));
  EXPECT_FALSE(eyes_->blinks);
  Announce(kOther, 1.15f);
  EXPECT_TRUE(eyes_->weights[9] == 0 && eyes_->blinks && IsAt(camera_, kCameraHome));
}

TEST_F(Sequences, AShakeStoppedBetweenJoltsLeavesTheRigAtRest) {
  Stage<MoveCameraShake>([&](auto& s) { s.CameraSet = viewpoint_; });
  Announce(kOwn, 0.55f);
  EXPECT_FALSE(IsAt(viewpoint_, {5, 5, -5}));
  Announce(kOther, 0.2f);
  // Compared exactly, without the tolerance of IsAt, so that not even a small remainder of the
  // shake is left on the rig.
  EXPECT_EQ(viewpoint_.Position(), Vec3(5, 5, -5));
}

TEST_F(Sequences, ThePrologueNeedsItsCodeAndThePetCanEnterAgain) {
  auto& walk = Stage<MoveItemsPrologue>([&](auto& s) {
    s.IsTweenMove = true;
    s.StartPos = viewpoint_;
    s.PathSet = {Vec3()};
  });
  // The sequence still has the code kOwn, so the entry does not start it and nobody arrives.
  engine_.Wait(2);
  EXPECT_EQ(arrivals_, 0);

  walk.CurrentAniType = kPrologueCode;
  // With the right code set, this call begins the entry anew: the pet is put at StartPos at once,
  // then walks to the single point of its path and arrives once.
  pet_->SetMoveState(false);
  EXPECT_TRUE(IsAt(pet_->object(), viewpoint_.Position()));
  engine_.Wait(2);
  EXPECT_EQ(arrivals_, 1);
}

TEST_F(Sequences, ANavigationMoveEndsBackAtTheStart) {
  Stage<MoveItems>([](auto&) {});
  NavAgent& agent = *pet_->object().Get<NavAgent>();
  // With no distance to spare, the agent does not stop short of the point it is sent to.
  agent.stopping_distance = 0;
  agent.SetDestination({4, 0, 0});
  engine_.Frames(2);
  pet_->playerAni->SetBool("Move", true);
  pet_->SetMoveState(true);
  engine_.Wait(0.5f);
  EXPECT_GT(pet_->object().Position().x, 1);
  engine_.Wait(2);
  // The pet began at the origin, so it must end there and not at the destination 4 along x.
  EXPECT_TRUE(agent.stopped && !pet_->playerAni->GetBool("Move") && IsAt(pet_->object(), {}));
}

}  // namespace
}  // namespace companion
