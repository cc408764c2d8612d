// Every class, built whole and played on open land.

#include "platform/device/settings.h"
#include "scenes/walk/creatures/creatures.h"
#include "scenes/walk/species_range.h"
#include "world/effect_pool.h"
#include "world/walk_events.h"

namespace scenes {
namespace {

using namespace platform;
using namespace world;
using testing::Contains;

// Serves both as the parameter list of the suite below and as the full roll against which avatars
// and habitats are checked.
std::vector<std::string> AllClasses() {
  std::vector<std::string> names;
  for (const SpeciesRecord& record : AllSpecies()) names.emplace_back(record.name);
  return names;
}

// Runs one test for each class. A record with steering is played as an avatar, one without as a
// roamer, and both plays begin by checking that the clips and sounds named in the record exist.
class EveryClass : public SpeciesRange, public testing::WithParamInterface<std::string> {
 protected:
  void ExpectAllThatItNames(const Species& creature) {
    const SpeciesRecord& record = creature.Record();
    ForEachRow(record.chain, [&](const When& when, const Deeds& deeds) {
      for (const std::string& state : when.states) {
        // The bound lies just under 0.6, so that a clip of 0.6 seconds does not fail through
        // rounding.
        EXPECT_GE(creature.anm->LengthOf(fmt::format("{}|{}", record.prefix, state)), 0.599f) << state;
      }
      for (const Cue& cue : deeds.cues) {
        // Comp may name these two cues without having a sound for them; every other cue must be
        // found in the voice.
        const bool left_silent = record.name == "Comp" && (cue.event == "AtkB" || cue.event == "Repose");
        EXPECT_TRUE(left_silent || VoiceOf(record.voice).Find(cue.event)) << cue.event;
      }
    });
  }

  // Adds up the level distance second by second, so a creature that walks a circle back to its
  // start still counts as moving. A broken second is rounded up: 2.5 would run for three.
  float Travel(const Species& creature, float seconds) {
    float distance = 0;
    for (int second = 0; second < seconds; ++second) {
      const Vec3 from = creature.Position();
      engine_.Wait(1);
      distance += glm::distance(Flat(from), Flat(creature.Position()));
    }
    return distance;
  }

  // Emptying the health only starts the death; IsDead follows while the engine runs. A failed
  // assertion leaves just this helper, and the caller goes on.
  void Kill(Species& creature) {
    creature.Health = 0;
    ASSERT_TRUE(engine_.Until([&] { return creature.IsDead; }, 12));
  }

  void PlayAsAvatar() {
    Species& avatar = Avatar(GetParam());
    ExpectAllThatItNames(avatar);
    Stick(0, 1);
    EXPECT_GT(Travel(avatar, 2), 10);
    // Held aslant for two seconds, the stick must swing the camera from its starting 0 to beyond
    // 40, with the body following to within 30 of it.
    Stick(0.7f, 0.7f);
    engine_.Wait(2);
    EXPECT_GT(camera_->horizontal, 40);
    EXPECT_NEAR(avatar.Yaw(), camera_->horizontal, 30);

    Stick(0, 0);
    Button(button::kAttack, true);
    // Compared with CanAttack rather than with true, so a class that cannot attack passes only if
    // no attack starts within the two seconds.
    EXPECT_EQ(engine_.Until([&] { return avatar.OnAttack; }, 2), avatar.CanAttack);
    Button(button::kAttack, false);
    engine_.Wait(2);
    // Cuts off whatever the attack left sounding, which would otherwise be taken for the roar.
    avatar.source[kVoiceSource]->Stop();
    Button(button::kRoar, true);
    const bool roared = engine_.Until([&] { return avatar.source[kVoiceSource]->IsPlaying(); }, 2);
    EXPECT_TRUE(roared || avatar.CanFly) << "where the button does not climb, it roars";
    Button(button::kRoar, false);

    Kill(avatar);
    // The stick stays pushed from here on: the same push that must not move the dead has to carry
    // the revived avatar, without a new one.
    Stick(0, 1);
    EXPECT_LT(Travel(avatar, 2), 0.3f) << "the stick drives the dead";
    avatar.RevivalPlayer();
    EXPECT_GT(Travel(avatar, 4), 10);
    EXPECT_FALSE(avatar.IsDead);
    EXPECT_THAT(avatar.CurrAnm.name, testing::Not(testing::HasSubstr("Die")));
  }

  void PlayAsRoamer() {
    Species& roamer = Roamer(GetParam());
    ExpectAllThatItNames(roamer);
    // A class that is not controlled must keep to a single idle state until the test sets its
    // gait. It returns early, so the second life below is not tried on it.
    if (!roamer.Record().controlled) {
      EXPECT_THAT(Watch(roamer, 3), testing::ElementsAre("Idle1A"));
      roamer.anm->SetInt(param::kMove, gait::kWalk);
      EXPECT_GT(Travel(roamer, 5), 8);
      return;
    }
    EXPECT_GT(Travel(roamer, 20), 8);
    Kill(roamer);

    SharedEffectPool().Return(roamer.object());
    // Equal addresses prove that the pool handed back the same creature. It is set down away from
    // its first place, so anything it still remembers of that place can show.
    ASSERT_EQ(&Roamer(GetParam(), {-47, 40}), &roamer);
    roamer.ForgetPastLife();
    roamer.Health = roamer.Food = roamer.Water = roamer.Stamina = kFullMeter;
    engine_.Frames(3);
    EXPECT_LT(std::abs(roamer.body->Velocity().y), 1.5f) << "it is drawn to its old height";
    EXPECT_GT(Travel(roamer, 20), 8);
    EXPECT_FALSE(roamer.IsDead);
  }
};

// A bone or a clip that is missing logs an error, which fails the test too.
TEST_P(EveryClass, HasAllItsPartsMovesDiesAndReturns) {
  FindSpecies(GetParam()).steering ? PlayAsAvatar() : PlayAsRoamer();
}

// The class name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Species, EveryClass, testing::ValuesIn(AllClasses()),
                         [](const auto& info) { return info.param; });

TEST_F(SpeciesRange, EveryClassButOneIsAnAvatarOrHasAHabitat) {
  std::vector<std::string> used = AvatarClasses();
  for (const std::string& name : used) EXPECT_NO_THROW(Settings().Set("avatar", name));
  for (const Habitat habitat : {Habitat::kValley, Habitat::kCanyon, Habitat::kSea}) {
    for (const std::string& name : RoamersOf(habitat)) {
      EXPECT_EQ(KindOf(name).way == WayOfLife::kSwimmer, habitat == Habitat::kSea) << name;
      used.push_back(name);
    }
  }
  // Rex is the one class with neither role. The comparison below also counts repeats, so a class
  // listed under two habitats fails just like one listed under none.
  used.emplace_back("Rex");
  EXPECT_EQ(used.size(), 56u);
  EXPECT_THAT(used, testing::UnorderedElementsAreArray(AllClasses()));
}

TEST_F(SpeciesRange, TheStickHasTwoForwardPacesAndTheLegsFollowThem) {
  Species& rex = Avatar("TyrannosaurusMove");
  const float top = KindOf("TyrannosaurusMove").move_speed;
  // Half tilt is the border between the paces, and going backward has an eighth of the top speed.
  // With a top speed of 16, the four rows would expect 8, 8, 16 and -2.
  const struct {
    float tilt, speed;
    const char* state;
  } cases[] = {
      {0.1f, top / 2, "Walk"}, {0.49f, top / 2, "Walk"}, {0.5f, top, "Run"}, {-1, -top / 8, "Step1-"}};
  for (const auto& [tilt, speed, state] : cases) {
    Stick(0, tilt);
    EXPECT_THAT(Watch(rex, 2), Contains(state)) << tilt;
    // The projection on the forward direction keeps the sign, which tells backing up from walking
    // on.
    EXPECT_NEAR(glm::dot(rex.body->Velocity(), rex.object().Forward()), speed, 0.3f) << tilt;
  }
  Stick(0, 0);
  engine_.Frames(2);
  EXPECT_TRUE(IsZero(Flat(rex.body->Velocity())));
}

TEST_F(SpeciesRange, PlantedFeetStayPut) {
  for (const char* name : {"TyrannosaurusAI", "Tric", "Rap", "DiplodocusAI"}) {
    Species& walker = Puppet(name);
    const Object& foot = *walker.object().Descendant("Left_Foot");
    std::vector<float> slips;
    for (int frame = 0; frame < 240; ++frame) {
      const Vec3 before = foot.Position();
      walker.anm->SetInt(param::kMove, gait::kWalk);
      engine_.Frames();
      // The first two seconds are left out while the walk settles. The factor 30 turns the way of
      // one frame into a speed per second, to be compared with that of the body.
      if (frame >= 60) slips.push_back(glm::distance(before, foot.Position()) * 30);
    }
    // A foot lies flat for a third of each stride.
    std::ranges::sort(slips);
    // Of the 180 samples, about 60 come from a planted foot. Once sorted, sample 45 falls well
    // among those, so it must be close to zero though the foot swings in the other frames.
    EXPECT_LT(slips[slips.size() / 4], 0.15f * glm::length(walker.body->Velocity())) << name;
    // The next walker is placed on the very same spot, so this one has to be gone first.
    walker.object().DestroyNow();
  }
}

TEST_F(SpeciesRange, EveryWalkerStepsTheWayItIsAskedWhateverItsStatesAreCalled) {
  for (const SpeciesRecord& record : AllSpecies()) {
    if (record.steering || record.family == Family::kSwimmer) continue;
    Species& walker = Puppet(record.name);
    for (const auto& [move, way] :
         {std::pair{gait::kLeft, -kRight}, {gait::kRight, kRight}, {gait::kBack, -kForward}}) {
      // Taken anew for each direction, so only the way made in these 75 frames counts and not what
      // the earlier directions left behind.
      const Vec3 from = walker.Position();
      for (int frame = 0; frame < 75; ++frame) {
        walker.anm->SetInt(param::kMove, move);
        engine_.Frames();
      }
      EXPECT_GT(glm::dot(walker.Position() - from, way), 0.3f) << record.name << " " << move;
    }
    walker.object().DestroyNow();
  }
}

TEST_F(SpeciesRange, FlyingAvatarsTakeOffAndLand) {
  for (const char* name : {"PterosaursMove", "ArchaeMove"}) {
    SCOPED_TRACE(name);
    Species& flyer = Avatar(name);
    // For a flyer the roar button climbs, which is why the roar check in the avatar's play lets
    // flying classes off.
    Button(button::kRoar, true);
    EXPECT_THAT(Watch(flyer, 3), Contains("Takeoff"));
    EXPECT_GT(Altitude(flyer), 8);
    Button(button::kRoar, false);
    Stick(0, 1);
    EXPECT_TRUE(Reaches(flyer, "Flight"));
    EXPECT_TRUE(flyer.source[kWindSource]->IsPlaying());

    Stick(0, 0);
    Button(button::kDive, true);
    EXPECT_TRUE(Reaches(flyer, "Landing", 15));
    Button(button::kDive, false);
    EXPECT_TRUE(Reaches(flyer, "IdleA"));
    engine_.Wait(1);
    EXPECT_NEAR(Altitude(flyer), 0, 0.2f);
    EXPECT_FALSE(flyer.source[kWindSource]->IsPlaying());
    flyer.object().DestroyNow();
  }
}

TEST_F(SpeciesRange, WildFlyersGainHeightAndFallWhenBeaten) {
  for (const char* name : {"PterosaursAI", "Ptera", "Dimo", "Quet"}) {
    Species& flyer = Roamer(name);
    // Waiting for a height above 10 leaves room for a real fall, so that both the falling state
    // and the one on the ground can be seen.
    EXPECT_TRUE(engine_.Until([&] { return Altitude(flyer) > 10; }, 40)) << name;
    flyer.Health = 0;
    EXPECT_THAT(Watch(flyer, 8), testing::IsSupersetOf({"Fall", "Die2"})) << name;
    EXPECT_TRUE(flyer.IsDead) << name;
    flyer.object().DestroyNow();
  }
}

TEST_F(SpeciesRange, WildFlyersStayWithinSight) {
  for (const char* name : {"PterosaursAI", "Ptera", "Dimo", "Quet"}) {
    Species& flyer = Roamer(name);
    camera_->object().SetPosition(flyer.Position() - kForward * 40.0f);
    // Describes the failure, so the call below has to run through its full 60 seconds without this
    // coming true.
    const auto strayed = [&] {
      return Altitude(flyer) > 40 || glm::distance(flyer.Position(), camera_->object().Position()) > 130;
    };
    EXPECT_FALSE(engine_.Until(strayed, 60)) << name << " at a height of " << Altitude(flyer);
    flyer.object().DestroyNow();
  }
}

TEST_F(SpeciesRange, ThirstyFlyersComeDownToDrink) {
  for (const char* name : {"Ptera", "Dimo"}) {
    // Puts the flyer at z 490, just short of where the ground begins to sink toward the sea at
    // 500, so that water is within reach.
    Species& flyer = Roamer(name, {0, 240});
    flyer.Water = 1;
    EXPECT_TRUE(engine_.Until([&] { return flyer.Water > 8; }, 60)) << name;
    flyer.object().DestroyNow();
  }
}

TEST_F(SpeciesRange, ASmallScavengerFeedsOnABigCarcass) {
  Species& carcass = Roamer("Para");
  carcass.Health = 0;
  ASSERT_TRUE(engine_.Until([&] { return carcass.IsDead; }, 12));
  Species& scavenger = Roamer("Comp", {-10, -30});
  scavenger.Food = 1;
  EXPECT_TRUE(engine_.Until([&] { return scavenger.Food > 8; }, 90));
}

TEST_F(SpeciesRange, AFlyerRevivedAfterACrashDoesNotRiseFromItsNextDeath) {
  Species& flyer = Avatar("PterosaursMove");
  // The first death happens in the air and ends in Die2. The second starts from IdleA, and nothing
  // left over from the crash may bring the Die- state into it.
  flyer.object().Move(kUp * 10.0f);
  engine_.Wait(1);
  flyer.Health = 0;
  ASSERT_TRUE(Reaches(flyer, "Die2"));
  flyer.RevivalPlayer();
  ASSERT_TRUE(Reaches(flyer, "IdleA"));
  flyer.Health = 0;
  EXPECT_THAT(Watch(flyer, 4), testing::Not(Contains("Die-")));
}

TEST_F(SpeciesRange, ANearlyStillFlyerIsNotHurledDown) {
  Species& flyer = Puppet("Ptera");
  flyer.object().Move(kUp * 50.0f);
  engine_.Wait(1);
  flyer.anm->Play("Ptera|Flight");
  flyer.anm->SetInt(param::kMove, gait::kWalk);
  // Nearly zero but not zero, so a plain comparison with zero would not catch it, while dividing
  // by it multiplies by a thousand. A single frame is enough to show such a jolt.
  flyer.body->SetVelocity(kForward * 0.001f);
  engine_.Frames();
  EXPECT_GT(flyer.body->Velocity().y, -2);
}

TEST_F(SpeciesRange, SwimmersDiveAndRise) {
  for (const char* name : {"RurevezavazoMove", "RurevezavazoAI", "Heli"}) {
    const bool steered = FindSpecies(name).steering.has_value();
    Species& swimmer = steered ? Avatar(name) : Puppet(name);
    // The sign lets one check serve both ways: a rise from 30 to 35 gives (30 - 35) * -1 = 5,
    // which passes as a dive of 5 would.
    for (const float down : {1.0f, -1.0f}) {
      const float from = swimmer.Position().y;
      Button(button::kDive, down > 0);
      Button(button::kRoar, down < 0);
      for (int frame = 0; frame < 150; ++frame) {
        // The buttons reach only a steered swimmer. A puppet has its pitch and gait set on the
        // animator instead.
        if (!steered) swimmer.anm->SetFloat(param::kPitch, down);
        if (!steered) swimmer.anm->SetInt(param::kMove, gait::kWalk);
        engine_.Frames();
      }
      EXPECT_GT((from - swimmer.Position().y) * down, 3) << name;
    }
    swimmer.object().DestroyNow();
  }
}

TEST_F(SpeciesRange, TheRaptorJumpsAndComesDown) {
  Species& raptor = Avatar("RaptorMove");
  engine_.Wait(0.5f);
  // Held for three frames only, so the jump must carry on by itself after the button is let go.
  Button(button::kJump, true);
  engine_.Frames(3);
  Button(button::kJump, false);
  EXPECT_TRUE(engine_.Until([&] { return Altitude(raptor) > 2; }, 2));
  EXPECT_TRUE(Reaches(raptor, "IdleA", 3));
  EXPECT_FALSE(raptor.OnJump);
  EXPECT_NEAR(Altitude(raptor), 0, 0.5f);
}

TEST_F(SpeciesRange, ATailSwingSpinsTheBodyAndIsThenOver) {
  Species& stego = Puppet("StegosaurusAI");
  engine_.Frames(2);
  stego.anm->Play("Steg|AtkB+");
  engine_.Wait(0.4f);
  // Looked at while the swing is still under way, when both attack flags must be up; two seconds
  // later the tail flag must have dropped.
  EXPECT_NEAR(stego.Yaw(), 100, 6);
  EXPECT_TRUE(stego.OnAttack && stego.OnTailAttack);
  engine_.Wait(2);
  EXPECT_FALSE(stego.OnTailAttack);
}

TEST_F(SpeciesRange, ASitterSleepsStaysSeatedAndGetsUpToWalk) {
  Species& trike = Avatar("TriceratopsMove");
  Button(button::kSleep, true);
  ASSERT_TRUE(Reaches(trike, "Sleep"));
  // With the button released, the animal must have left its sleep six seconds later and still be
  // sitting. Only the stick gets it to its feet.
  Button(button::kSleep, false);
  engine_.Wait(6);
  EXPECT_TRUE(trike.InState("SitIdle"));
  Stick(0, 0.3f);
  EXPECT_TRUE(Reaches(trike, "Walk", 2));
}

TEST_F(SpeciesRange, FightersOfAnySizeAndElementLandBlows) {
  const std::pair<const char*, const char*> bouts[] = {
      {"TyrannosaurusAI", "Proto"}, {"Comp", "Carn"},           {"Steg", "Dilo"},  {"Ptera", "Rap"},
      {"PterosaursAI", "Dimo"},     {"Heli", "RurevezavazoAI"}, {"Dime", "Galli"}, {"Pachy", "Troo"}};
  for (const auto& [name, other] : bouts) {
    Species& fighter = Roamer(name);
    Species& victim = Roamer(other, {0, 20});
    // The victim does not act for itself, so whether a blow lands depends on the fighter finding
    // its way over the 20 units between them.
    victim.UseAI = false;
    fighter.TargetEditor.push_back({victim.object(), Creature::TargetType::Enemy, 100});
    EXPECT_TRUE(engine_.Until([&] { return victim.Health < victim.MaxHealth; }, 40)) << name;
    fighter.object().DestroyNow();
    victim.object().DestroyNow();
  }
}

TEST_F(SpeciesRange, AHungrySwimmerHuntsItsPreyDown) {
  Species& hunter = Roamer("RurevezavazoAI");
  Species& prey = Roamer("Heli", {20, 30});
  prey.UseAI = false;
  engine_.Frames();
  // Prey, place and behaviour are set by hand, so the test begins in the middle of a hunt instead
  // of waiting for one to be chosen.
  hunter.objTGT = prey.object();
  hunter.posTGT = prey.Center();
  hunter.behavior = Behavior::kToHunt;
  hunter.behaviorCount = 4000;
  EXPECT_TRUE(engine_.Until([&] { return prey.IsDead; }, 90));
}

TEST_F(SpeciesRange, OneSoundPlaysAtEachFrameOfTheClockAndOnlyAKnownOneCounts) {
  Species& rex = Roamer("TyrannosaurusAI");
  // With the clock at 12, Die comes for the wrong frame and Chew is not a known sound, so both
  // stay silent. Chew does not use up the frame either: Growl still plays after it. The second Die
  // then finds the frame taken and must not mark the creature dead.
  rex.currframe = 12;
  rex.PlaySound("Die", 11);
  rex.PlaySound("Chew", 12);
  EXPECT_FALSE(rex.source[kBodySource]->IsPlaying() || rex.source[kVoiceSource]->IsPlaying());
  rex.PlaySound("Growl", 12);
  rex.PlaySound("Die", 12);
  EXPECT_TRUE(rex.source[kVoiceSource]->IsPlaying());
  EXPECT_FALSE(rex.IsDead);
}

// Does without the SpeciesRange fixture, whose camera is a free-look one and whose teardown allows
// no errors, since this test wants exactly those complaints.
TEST(SpeciesParts, WhatIsMissingIsLoggedOnceAndLeftOut) {
  testing_support::TestEngine engine;
  NewObject("Camera").SetTag(kMainCameraTag).Add<Manager>().RealtimeGame = true;
  Object& rex = Instantiate({"Rex", [](Object& root) {
                               AvatarTemplate("TyrannosaurusMove").build(root);
                               root.Get<Species>()->clips.erase("Largestep");
                               root.Descendant("Neck0")->SetName("Collar");
                             }});
  Service<Input>().FeedStick({1, 1});
  engine.Wait(1);
  // Asked for twice on purpose: with the camera and the bone making two errors, a total of three
  // shows that the missing clip was logged once.
  rex.Get<Species>()->Play(kBodySource, "Largestep");
  rex.Get<Species>()->Play(kBodySource, "Largestep");
  EXPECT_TRUE(engine.Logged("no free-look camera") && engine.Logged("no bone \"Neck\"") &&
              engine.Logged("no clip"));
  EXPECT_EQ(engine.Errors(), 3);
}

}  // namespace
}  // namespace scenes
