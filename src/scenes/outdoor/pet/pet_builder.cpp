/*
 * Assembles the pet: its stage objects, figure and controller, and a graph of animation states
 * with the transitions between them. BuildPet gathers the pieces in a Production, and
 * AddPerformances fills its graph from a repertoire, the everyday states and the touches. The
 * graph is then moved into the animator, so its states and transitions have to be complete by
 * then. States are reached through triggers and parameters, such as EnterTouch with TouchType, and
 * two events of the animator call back into the controller for sleep.
 */
#include "scenes/outdoor/pet/pet_builder.h"

#include "art/creature/skins.h"
#include "art/sound/sounds.h"
#include "companion/pet/init_skin.h"
#include "companion/pet/sequences/entry_sequences.h"
#include "companion/pet/sequences/prop_sequences.h"
#include "scenes/outdoor/pet/prop_show.h"
#include "scenes/outdoor/pet/repertoire.h"
#include "scenes/outdoor/pet/shows/shows.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor {
namespace {

using namespace companion;
using namespace platform;
using Type = PlayerAniController::PlayerType;

struct Kind {
  std::string_view name;
  Type type;
  // In stage metres, without horns or frill: whatever makes it fill the same frame as the others.
  float height;
};
constexpr Kind kKinds[] = {{"Tyrannosaurus", Type::Tyrannosaurus, 2.05f},
                           {"Spinosaurus", Type::Spinosaurus, 2},
                           {"Triceratops", Type::Triceratops, 1.7f},
                           {"Diplodocus", Type::Diplodocus, 2.1f},
                           {"Raptor", Type::Raptor, 2.05f},
                           {"Brannic", Type::Brannic, 2}};

// A name that is not in the table gets the first row, and with it the height and type of the
// Tyrannosaurus.
const Kind& KindNamed(std::string_view name) {
  const auto found = std::ranges::find(kKinds, name, &Kind::name);
  return found == std::end(kKinds) ? kKinds[0] : *found;
}

// Standing, fidgeting, listening and talking.
void AddEveryday(Production& p) {
  p.AddState("Greet", show::Greeting());
  p.EndInIdle("Greet");
  p.AddState("Idle", show::Idle()).Tag("Idle");
  p.AddState("Listen", show::Listen()).Tag("Talk");
  p.AddState("Talk", show::Talk()).Tag("Talk");
  for (Performance& fidget : show::Fidgets(p.actor)) {
    // The number is the size of the list before the push, so an empty list gives Fidget0, then
    // Fidget1.
    p.life.fidgets.push_back("Fidget" + std::to_string(p.life.fidgets.size()));
    p.AddState(p.life.fidgets.back(), std::move(fidget)).Tag("Idle");
  }
  constexpr float kBlend = 0.25f;
  // A copy, so that Greet and Idle do not end up among the fidgets that PetLife holds.
  std::vector<std::string> at_leisure = p.life.fidgets;
  at_leisure.insert(at_leisure.end(), {"Greet", "Idle"});
  // Speech can cut in on each of these states and on Listen. When it stops, Talk goes to Idle
  // first, and from there a Listen that is still set leads on to Listen.
  p.graph.FromEach(at_leisure).To("Talk").When(IsTrue("Speak")).Blend(kBlend);
  p.graph.FromEach(at_leisure).To("Listen").When(IsTrue("Listen")).Blend(kBlend);
  p.graph.From("Listen").To("Talk").When(IsTrue("Speak")).Blend(kBlend);
  p.graph.From("Listen").To("Idle").When(IsFalse("Listen")).Blend(kBlend);
  p.graph.From("Talk").To("Idle").When(IsFalse("Speak")).Blend(kBlend);
  for (const std::string& fidget : p.life.fidgets) p.EndInIdle(fidget);
}

// The stars of a bonk ride on the head.
void AddHalo(Production& p, const Performance& bonk) {
  // The offset is in the rig's units, as the bone's space is. The inverse scale lets the props
  // inside count in stage metres: at a scale of 0.5 the root is enlarged twofold.
  const Actor::Anchor crown = p.actor.AnchorOf(Spot::kCrown);
  PropShow halo(p.life.figure->BoneObject(crown.bone), bonk.seconds);
  halo.Root().SetLocalPose(crown.offset, kNoRotation, Vec3(1 / p.actor.Scale()));
  bonk.props(halo);
  auto& sequence = p.Add<MoveItems3>(CodeOf(kTouchHead));
  sequence.ChildItem = halo.Root();
  sequence.ChildAni = halo.Finish(true);
  sequence.MoveTime = 0;  // The stars fade by themselves, and every new bonk may start them again.
}

void AddTouches(Production& p) {
  struct Reaction {
    std::string state;
    TouchType type;
    Performance performance;
    // The turn that it reverses; only then is it played.
    std::string reverses{};
  };
  // Bonk must stay first, because AddHalo takes entry 0 and calls its props. The reversals stand
  // before the plain turns, so their transitions are added first: during turnRight, kSwipeLeft
  // matches both turnRight_1 and turnLeft.
  const Reaction reactions[] = {{"touchHead", kTouchHead, show::Bonk()},
                                {"touchBelly", kTouchBelly, show::Tickle()},
                                {"touchFeet1", kTouchLeftFeet, show::StubbedToe(p.actor)},
                                {"touchFeet2", kTouchRightFeet, show::Slip(p.actor)},
                                {"turnRight_1", kSwipeLeft, show::SpunOut(1), "turnRight"},
                                {"turnLeft_1", kSwipeRight, show::SpunOut(-1), "turnLeft"},
                                {"turnLeft", kSwipeLeft, show::Pirouette()},
                                {"turnRight", kSwipeRight, show::Cartwheel()}};
  constexpr float kBlend = 0.1f;
  AddHalo(p, reactions[0].performance);
  for (const Reaction& reaction : reactions) {
    p.AddState(reaction.state, reaction.performance).Tag("PartsAni");
    const Condition asked = Equals("TouchType", reaction.type);
    if (!reaction.reverses.empty()) {
      p.graph.From(reaction.reverses).To(reaction.state).When(asked).Blend(kBlend);
      continue;
    }
    // The slots count from 0 and the touch types from 1. A reversal shares its type with a plain
    // turn, as turnRight_1 does with turnLeft, so only the plain one fills the slot.
    p.pet.TouchActions[reaction.type - 1] = art::Sound(reaction.performance.opening.sound);
    p.pet.TouchDelayTime[reaction.type - 1] = reaction.performance.opening.time;
    p.graph.FromAny().To(reaction.state).On("EnterTouch").When(asked).MayRestart().Blend(kBlend);
    // From one reaction to another the pet sends no trigger.
    for (const Reaction& other : reactions) {
      // States of the same type are left out. TouchType may still hold the value that led here,
      // and without a trigger to wait for, the condition would be met at once: turnRight_1 would
      // give way to turnLeft.
      if (other.type != reaction.type) p.graph.From(other.state).To(reaction.state).When(asked).Blend(kBlend);
    }
  }
  for (const Reaction& reaction : reactions) p.EndInIdle(reaction.state);
}

// CurrentPlayerType decides on the repertoire, so BuildPet has to set it before this call.
void AddPerformances(Production& p) {
  (p.pet.CurrentPlayerType == Type::Raptor ? AddRaptorRepertoire : AddRepertoire)(p);
  AddEveryday(p);
  AddTouches(p);
  // One number serves as the value of ActionType and picks the state, counting from 1.
  for (int number = 1; number <= kBigActionCount; ++number) {
    p.graph.FromAny()
        .To(ActionState(number))
        .On("EnterAction")
        .When(Equals("ActionType", number))
        .MayRestart();
  }
  p.graph.FromAny().To("Enter").On("EnterGame").MayRestart().Blend(0);
}

}  // namespace

Pet BuildPet(const std::string& type, Object& camera, Speaker& repeated_voice) {
  const Actor actor(type, KindNamed(type).height);
  Object& stage = NewStage("Stage");
  Object& home = stage.AddChild("PlayerParent");
  Object& body = home.AddChild("Pet");
  // Before the figure, whose face then finds the head already turned.
  PetLife& life = body.Add<PetLife>();
  life.figure =
      AddActor(body, actor, {.colliders = art::Colliders::kTouch, .collider_layer = kPlayerAniLayer});
  art::OfferSkins(*life.figure);
  body.Add<InitSkin>().SkinRender = life.figure->BodyView();
  Stagehand& stagehand = body.Add<Stagehand>(actor, *life.figure);

  PlayerAniController& pet = body.Add<PlayerAniController>();
  pet.CurrentPlayerType = KindNamed(type).type;
  pet.AudioSet = body.Add<Speaker>();
  pet.BlendShapes = pet.EyeSet = life;
  pet.PlayerPos = home.AddChild("PlayerPos");
  pet.MoveComplete.Subscribe(stagehand, [&stagehand](PlayerAniController&, int) { stagehand.Hush(); });
  life.voices = {pet.AudioSet, repeated_voice};

  // The camera must have a parent, as it is the parent that goes into the Production.
  Production production{actor, pet, stagehand, life, stage, home, *camera.Parent(), NewObject("Sequences")};
  AddPerformances(production);
  // Moving the graph out leaves the rest of the Production usable: its sequences and icons are
  // still read below.
  life.animator = body.Add<Animator>(Share(std::move(production.graph)));
  life.animator->OnEvent("EnterSleep", pet, [&pet] { pet.EnterSleep(); });
  life.animator->OnEvent("ExitSleep", pet, [&pet] { pet.ExitSleep(); });
  // The prologue is there only if one was added along with the performances. It gets the animator
  // this late because the animator is made from the finished graph.
  if (auto* prologue = production.sequences.Get<MoveRaptorPrologue>()) prologue->animator = life.animator;
  return {pet, production.icons};
}

// The quality has to match the kPet that Actor asks for, or a different model would be prepared
// from the one that is shown. The Raptor also has a playmate, whose model is prepared with its
// own.
void WarmPet(const std::string& type) {
  art::ModelOf(art::FindLook(type, art::Quality::kPet));
  if (KindNamed(type).type == Type::Raptor) art::ModelOf(art::FindLook(kPlaymate, art::Quality::kPet));
}

}  // namespace scenes::outdoor
