/*
 * Plays with the pet in the outdoor scene by touches, swipes and buttons, and checks which
 * performance follows and that nothing of it stays behind. Meet launches the scene with a chosen
 * pet and skin, waits until it stands idle, notes where the camera rests and starts collecting the
 * codes that the pet reports. PointOn finds where on the screen a body part can be touched,
 * AwaitIdle waits for a performance to end, and ExpectTidy compares the stage with the notes from
 * Meet.
 */
#include "app/services/player_prefs_key.h"
#include "art/creature/figure.h"
#include "companion/chat/ai_manager.h"
#include "companion/pet/sequences/action_sequence.h"
#include "platform/device/preferences.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/widget.h"
#include "scenes/play_test.h"

namespace testing_support {
namespace {

using namespace companion;
using namespace platform;
using namespace testing;
using app::PlayerPrefsKey;

class PetTest : public PlayTest {
 protected:
  void Meet(const std::string& type = "Tyrannosaurus", int skin = 1) {
    Launch({"ads=off", "pet=" + type});
    // The preferences are written before the scene is loaded, so that they are in place when it
    // starts.
    PlayerPrefsKey::SetIsFirstLoad();
    Prefs().SetInt("Chat_Prologue", 1);
    Prefs().SetInt("DinoSkinIndex", skin);
    Play("load OutDoor");
    pet_ = Find<PlayerAniController>();
    camera_at_rest_ = Camera::Main()->object().LocalPosition();
    camera_turn_at_rest_ = Camera::Main()->object().LocalRotation();
    Play("until button Action1");
    AwaitIdle();
    // Subscribing only once the pet is idle keeps anything from its arrival out of the codes.
    pet_->MoveComplete.Subscribe(*pet_, [this](PlayerAniController&, int code) { codes_.push_back(code); });
  }

  std::string State() const { return std::string(pet_->playerAni->Current().name); }
  art::Face& Face() const { return *pet_->object().Get<art::Face>(); }

  // Gives the seconds that it took.
  float AwaitIdle() {
    const float start = Time::Now();
    // The state can already be called Idle while the pet is still blending into it, so the
    // transition has to be over as well.
    EXPECT_TRUE(player_->Until([&] { return State() == "Idle" && !pet_->playerAni->InTransition(); }, 20))
        << State();
    return Time::Now() - start;
  }

  // The middle of what shows of a part, which must be enough for a finger.
  static Vec2 PointOn(std::string_view part) {
    // Each hit of the grid stands for 10 by 10 pixels. More than 45 * 45 = 2025 are wanted, so a
    // part needs at least 21 hits.
    constexpr int kStep = 10, kFingertip = 45 * 45;
    Vec2 sum;
    int hits = 0;
    for (int y = 200; y < 760; y += kStep) {
      for (int x = 100; x < 440; x += kStep) {
        const auto hit = Raycast(Camera::Main()->ScreenRay(Vec2(x, y)));
        // A part hidden behind another gets no hit there, so only what can really be touched
        // counts.
        if (!hit || hit->HitObject().Name() != part) continue;
        sum += Vec2(x, y);
        ++hits;
      }
    }
    EXPECT_GT(hits * kStep * kStep, kFingertip) << part;
    // Rays and taps count y from opposite edges of the screen, so the average is flipped before it
    // is used for a tap.
    return drive::FlipY(sum / static_cast<float>(hits));
  }

  void Swipe(float pixels) { player_->Drag(PointOn("Belly"), PointOn("Belly") + Vec2(pixels, 0), 0.1f); }

  // A performance has left nothing behind.
  void ExpectTidy() {
    // Performances may move the camera and the pet, bring in figures and props and close the eyes.
    // Each of these has to be undone by the time the pet is idle.
    const Object& camera = Camera::Main()->object();
    EXPECT_LT(glm::distance(camera.Position(), camera_at_rest_), 0.01f);
    EXPECT_LT(Angle(camera.Rotation(), camera_turn_at_rest_), 0.2f);
    EXPECT_LT(glm::length(pet_->object().Position()), 0.01f);
    EXPECT_LT(Angle(pet_->object().LocalRotation(), kNoRotation), 3);
    EXPECT_THAT(FindAll<art::Figure>(), SizeIs(3)) << "the pet and its two neighbours";
    EXPECT_EQ(FindObject("Stage/PlayerParent/Props"), nullptr);
    EXPECT_EQ(Face().eyes_closed, 0);
    EXPECT_TRUE(Face().auto_blink);
    EXPECT_THAT(FindAll<ActionSequence>(), Each(Field(&ActionSequence::IsMove, false)));
  }

  Handle<PlayerAniController> pet_;
  std::vector<int> codes_;
  Vec3 camera_at_rest_;
  Quat camera_turn_at_rest_;
};

class EveryPet : public PetTest, public WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Pets, EveryPet,
                         Values("Tyrannosaurus", "Spinosaurus", "Triceratops", "Diplodocus", "Raptor",
                                "Brannic"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(EveryPet, PerformsEachTouchSwipeAndBigActionAloud) {
  Meet(GetParam());
  // The sound has to start first, and the short wait lets the state change before it is read. The
  // pet must stay silent in the chat until it is done.
  const auto expect_performance = [&](const std::string& state) {
    SCOPED_TRACE(state);
    EXPECT_TRUE(player_->Until([&] { return pet_->AudioSet->IsPlaying(); }, 2));
    player_->Wait(0.3f);
    EXPECT_EQ(State(), state);
    EXPECT_FALSE(pet_->IsCanSpeak());
    AwaitIdle();
    ExpectTidy();
  };
  for (const auto& [part, state] : {std::pair{"Head", "touchHead"},
                                    {"Belly", "touchBelly"},
                                    {"LeftFeet", "touchFeet1"},
                                    {"RightFeet", "touchFeet2"}}) {
    player_->Tap(PointOn(part));
    expect_performance(state);
  }
  Swipe(-120);
  expect_performance("turnLeft");
  Swipe(120);
  expect_performance("turnRight");
  for (const char* number : {"1", "2", "3", "4", "5"}) {
    player_->Tap(std::string("Action") + number);
    expect_performance(std::string("action") + number);
  }
  // In the order played: four touches, the two turns, then the five buttons, whose codes are their
  // numbers.
  EXPECT_THAT(codes_, ElementsAre(6, 7, 8, 9, 11, 12, 1, 2, 3, 4, 5));
  EXPECT_EQ(PlayerPrefsKey::Current().Energy, -2) << "with no ad to be had, it never tires";
  EXPECT_TRUE(player_->Until([&] { return pet_->IsCanSpeak(); }, 2));
  // A performance whose sound is missing would leave this message in the log.
  EXPECT_FALSE(log_.Logged("no sound named"));
}

TEST_P(EveryPet, AnyBigActionCanInterruptAnyOther) {
  Meet(GetParam());
  // No idle chatter, whose requests would slow the play to real time.
  Find<AIManager>()->object().SetActive(false);
  for (int second = 1; second <= kBigActionCount; ++second) {
    // Measures how long the action takes when left alone, counted from half a second after the
    // click. The interrupted runs below are measured from the same point.
    pet_->ClickAniButton(second);
    player_->Wait(0.5f);
    const float undisturbed = AwaitIdle();
    for (int first = 1; first <= kBigActionCount; ++first) {
      if (first == second) continue;
      SCOPED_TRACE(fmt::format("{} then {}", first, second));
      pet_->ClickAniButton(first);
      // The moment of interruption moves with the second action, from 1.9 seconds for the first
      // button to 6.3 for the fifth.
      player_->Wait(0.8f + 1.1f * second);
      pet_->ClickAniButton(second);
      player_->Wait(0.5f);
      // An equal time means that the new action ran in full, neither cut short nor drawn out by
      // what the first had begun.
      ASSERT_NEAR(AwaitIdle(), undisturbed, 0.2f);
      ExpectTidy();
    }
  }
}

TEST_F(PetTest, CloseUpsKeepItsFeetAboveTheButtons) {
  for (const auto& [type, button] : {std::pair{"Tyrannosaurus", "Action4"}, {"Spinosaurus", "Action2"}}) {
    Meet(type);
    // Measured before the tap, while the camera and the buttons are at rest.
    const float buttons_top = FindObject(button)->Get<Widget>()->ScreenRect().max.y;
    player_->Tap(button);
    player_->Wait(5);
    const Camera& camera = *Camera::Main();
    // Makes sure that the camera has really moved in, since the next check would prove little from
    // its resting place.
    ASSERT_GT(glm::distance(camera.object().LocalPosition(), camera_at_rest_), 8);
    EXPECT_GT(camera.WorldToScreen(pet_->object().Position()).y, buttons_top + 30) << type;
  }
}

TEST_F(PetTest, ASwipeNeedsMoreThanEightyPixelsAndTheOppositeOneReversesIt) {
  Meet();
  // Whole pixels make the lengths of the drags exact, so that 80 and 81 fall on either side of the
  // limit.
  const Vec2 belly = glm::round(PointOn("Belly"));
  player_->Drag(belly + Vec2(80, 0), belly, 0.1f);
  player_->Wait(0.3f);
  EXPECT_EQ(State(), "touchBelly");
  player_->Drag(belly + Vec2(81, 0), belly, 0.1f);
  player_->Wait(0.3f);
  EXPECT_EQ(State(), "turnLeft");
  // The first swipe back reverses the turn. The second leaves the state as it is and reports no
  // further code, so 12 appears once.
  for (int again = 0; again < 2; ++again) {
    player_->Drag(belly, belly + Vec2(81, 0), 0.1f);
    player_->Wait(0.3f);
    EXPECT_EQ(State(), "turnLeft_1");
  }
  EXPECT_THAT(codes_, ElementsAre(7, 11, 12));
}

TEST_F(PetTest, AButtonBlocksSwipesUntilThePetIsTouchedAgain) {
  Meet();
  // The drag is 140 pixels long, well over the limit, and so would count as a swipe if nothing
  // blocked it.
  const auto swipe_beside_it = [&] { Play("drag 200 130 340 130 0.1\nwait 0.3"); };
  Play("tap Repeat\nwait 1");
  swipe_beside_it();
  EXPECT_THAT(codes_, IsEmpty());
  player_->Tap(PointOn("Head"));
  swipe_beside_it();
  // The touch itself gives 6, and the same drag that was ignored before now gives 12.
  EXPECT_THAT(codes_, ElementsAre(6, 12));
}

TEST_F(PetTest, ABigActionIgnoresTouchesAndItsOwnButtonButThatStillCostsEnergy) {
  Meet();
  Play("tap Action5\nwait 4");
  EXPECT_EQ(Face().eyes_closed, 1);
  EXPECT_FALSE(Face().auto_blink);
  player_->Tap(PointOn("Belly"));
  Play("tap Action5\nwait 0.5");
  EXPECT_EQ(State(), "action5");
  // Neither the touch on the belly nor the second press has added a code.
  EXPECT_THAT(codes_, ElementsAre(5));
  EXPECT_EQ(PlayerPrefsKey::Current().Energy, 1);
}

TEST_F(PetTest, ATouchPausesTheChatBrieflyAndSparesATurnBegunMeanwhile) {
  using enum AIManager::AIState;
  Meet();
  AIManager& brain = *Find<AIManager>();
  player_->Tap(PointOn("Head"));
  EXPECT_EQ(brain.CurrentState(), Pause);
  player_->Wait(0.6f);
  EXPECT_EQ(brain.CurrentState(), Null);

  player_->Tap(PointOn("Belly"));
  // Setting the state by hand stands for a turn that begins during the pause. The end of the pause
  // must not reset it to Null.
  brain.SetCurrentState(WatingText);
  player_->Wait(0.6f);
  EXPECT_EQ(brain.CurrentState(), WatingText);
}

TEST_F(PetTest, TheHubStaysAwayWhileTheChatPageIsOpen) {
  Meet();
  // Escape is pressed twice after the chat is opened, and neither press may bring up the hub.
  Play("tap Chat\nwait 0.5\nkey escape\nwait 0.5\nkey escape\nwait 0.5");
  EXPECT_FALSE(player_->Shows("Games"));
}

TEST_F(PetTest, ItWearsTheChosenSkin) {
  Meet("Triceratops", 3);
  const art::Figure& figure = *pet_->object().Get<art::Figure>();
  // Saved skins count from 1 and textures from 0, so skin 3 wears texture 2.
  EXPECT_EQ(figure.BodyView().material.texture, art::SkinTexture(figure.GetLook(), 2));
}

}  // namespace
}  // namespace testing_support
