// The raptor's entry and big actions. Its sequences fire a trigger for each step, and each trigger has a
// state of the same name.
#include "art/sound/sounds.h"
#include "companion/pet/sequences/entry_sequences.h"
#include "companion/pet/sequences/prop_sequences.h"
#include "companion/pet/sequences/raptor_sequences.h"
#include "platform/render/mesh_view.h"
#include "scenes/outdoor/pet/bursts.h"
#include "scenes/outdoor/pet/gestures.h"
#include "scenes/outdoor/pet/prop_show.h"
#include "scenes/outdoor/pet/repertoire.h"
#include "scenes/outdoor/pet/shows/shows.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor {
namespace {

using namespace companion;
using namespace platform;
using art::Sound;
using Route = std::vector<Vec3>;

// The values are the codes given to the sequences, the numbers passed to AddAction, and the digits
// written by hand in triggers such as "action_2_climb". Reordering them would set the codes and
// those names at odds.
enum Action { kSlide = 1, kLookout, kTag, kMelon, kNap };

template <class Sequence>
Sequence& AddSequence(Production& p, Action action) {
  Sequence& sequence = p.Add<Sequence>(action);
  sequence.PlayerTrans = p.pet.object();
  return sequence;
}

// The performance's props become the sequence's item. Gives their extras.
std::vector<Handle<Object>> GiveItem(Production& p, RaptorSequence& sequence,
                                     const Performance& performance) {
  auto extras = p.GiveProps(sequence, performance);
  // ChildItem is cleared, so of the two fields only Item still refers to the props. ChildAni stays
  // set.
  sequence.Item = std::exchange(sequence.ChildItem, nullptr);
  return extras;
}

// A trigger cuts in from whatever state is playing, so the steps need no links among themselves.
// MayRestart lets a trigger that is fired again begin its own state anew.
void AddStep(Production& p, const std::string& trigger, Performance performance) {
  p.AddState(trigger, std::move(performance)).Tag("BigAction");
  p.graph.FromAny().To(trigger).On(trigger).MayRestart();
}

// Unlike the other steps, this one leads back to "Idle" by itself after 1.5 s, which closes the
// action.
void AddLastStep(Production& p, const std::string& trigger) {
  const auto script = [](float t) {
    return Hop(t, 0.3f, 0.65f, 0.25f) + TaDa(t) * During(t, 0.1f, 1.5f, 0.25f);
  };
  AddStep(
      p, trigger,
      {.seconds = 1.5f, .script = script, .cues = {{0.3f, "cheer", burst::Confetti(), Spot::kCrown, 0.5f}}});
  p.EndInIdle(trigger);
}

Performance Run(const Actor& actor, Vec3 start, const Route& route, float seconds, Ease ease,
                const Posture& mood = kJoy) {
  // The strides are fitted to the route's length, time and ease, so these have to match what the
  // sequence uses to move the pet, or the feet would slip. `start` is passed separately because
  // the route leaves it out.
  const art::Script run = actor.Running(LengthOf(start, route), seconds, ease);
  // The state lasts 0.3 s longer than the run, which leaves room for a late change of state. The
  // script keeps copies of `run` and `mood`, since `mood` may be a temporary of the caller.
  Performance performance{
      .seconds = seconds + 0.3f, .script = [=](float t) { return run(t) + mood * 0.7f; }, .travels = true};
  // The puffs stop at 80% of the run. For 2.4 s the limit is 1.92 s, which gives six of them, from
  // 0.15 to 1.65 s.
  for (float step = 0.15f; step < seconds * 0.8f; step += 0.3f) {
    performance.cues.push_back({step, "Smallstep", burst::Dust(), Spot::kGround, 0.3f});
  }
  return performance;
}

// For a run that no trigger announces.
void AddRunAfter(Production& p, const std::string& state, Performance run) {
  p.AddState(state + "_run", std::move(run)).Tag("BigAction");
  // The link is taken when `state` has played out, so the length of that state decides when the
  // pet starts to run. It has to agree with the sequence's own timing of the move.
  p.graph.From(state).To(state + "_run").AtEnd();
}

void AddEntry(Production& p) {
  Performance run = EntryRun(p.actor, Ease::kOutQuad);
  // The sound is read here because `run` is moved into its state below.
  p.pet.TouchActions.back() = Sound(run.opening.sound);
  // EntryPath leaves out its start, so the pet has to stand there before the prologue moves it.
  // The strides were measured from the same point.
  p.pet.object().SetLocalPosition(kEntryStart);
  auto& prologue = p.sequences.Add<MoveRaptorPrologue>();
  prologue.PlayerControl = p.pet;
  prologue.PlayerTrans = p.pet.object();
  prologue.Path = InWorld(EntryPath());
  prologue.MoveTime = kEntrySeconds;
  p.AddState("Enter", std::move(run)).Tag("EnterGame");
  p.graph.From("Enter").To("Greet").On("EnterIdle");
}

// The slide stands at an angle behind the clearing. Its own z runs from the foot of the steps to the end.

constexpr Vec3 kSlideFoot{1.5f, 0, -7.2f};
constexpr float kSlideYaw = -44;
constexpr int kSteps = 5;
constexpr Vec3 kStep{0, 0.26f, 0.28f};
// The top is 5 * 0.26 = 1.3 high, level with the last step, and 0.45 farther along than that
// step's waypoint at z 1.4.
constexpr Vec3 kSlideTop{0, kSteps*kStep.y, 1.85f}, kSlideBottom{0, 0.12f, 3.5f}, kSlideEnd{0, 0, 4.1f};

// Takes a point from the slide's own axes to the stage. The mesh is placed with the same foot and
// yaw, so the routes stay on the slide when either constant changes.
Vec3 OnSlide(Vec3 point) { return kSlideFoot + Euler(0, kSlideYaw, 0) * point; }

MeshBuilder Slide() {
  constexpr std::array kStepColors = {0xFF6B6Bu, 0xFFA53Du, 0xFFD23Fu, 0x5FDB6Bu, 0xB57BFFu};
  MeshBuilder slide;
  for (int i = 1; i <= kSteps; ++i) {
    // Each step is a block that stands on the ground. Step 3 is 0.78 high and runs from z 0.74 to
    // 1.24, so it overlaps step 4, which begins at 1.02. The last is deeper and runs from 1.3 to
    // 2.1, which puts kSlideTop at 1.85 on it.
    const float height = kStep.y * i, depth = i == kSteps ? 0.8f : 0.5f;
    slide.Add(shapes::RoundedBox({1.1f, height, depth}, 0.08f), Rgb(kStepColors[i - 1]),
              {{0, height / 2, kStep.z * i - 0.1f + depth / 2}});
  }
  const Vec3 top = kSlideTop + Vec3(0, -0.06f, 0.2f), bottom = kSlideBottom + Vec3(0, -0.08f, 0.2f);
  // The board falls 1.2 over a run of 1.65, so it is tipped by about 36 degrees and is about 2.04
  // long. Both come from its two ends and follow when the slide's constants change.
  const float slope = Degrees(std::atan2(top.y - bottom.y, bottom.z - top.z));
  slide.Add(shapes::RoundedBox({1, 0.1f, glm::distance(top, bottom)}, 0.04f), Rgb(0x4FC3FF),
            {(top + bottom) / 2.0f, {slope, 0, 0}});
  for (const float x : {-0.52f, 0.52f}) {
    const Vec3 rail(x, 0.08f, 0);
    slide.Add(shapes::Capsule(top + rail, bottom + rail, 0.09f, 0.09f, 10), Rgb(0xFFD23F));
  }
  return slide;
}

// `side` mirrors the swing, so the two climbing states start on opposite feet. The two max calls
// lift one foot at a time: at a step of 0.5, foot 1 rises by 0.2 while foot -1 stays down.
Performance Climb(const Actor& actor, int side) {
  const auto script = [=](float t) {
    const float step = side * Wave(t, 1.25f);
    return kResolve * 0.5f + Looking(0, 20) + actor.Lift(1, Vec3(0, 0.4f, 0.25f) * std::max(step, 0.0f)) +
           actor.Lift(-1, Vec3(0, 0.4f, 0.25f) * std::max(-step, 0.0f)) +
           Posture{.lean = 12,
                   .sway = -7 * step,
                   .left_arm = {45 + 35 * step},
                   .right_arm = {45 - 35 * step},
                   .tail_yaw = 35 * step};
  };
  // 0.8 s at 1.25 swings a second is one whole swing, so the loop joins without a jump.
  return {.seconds = 0.8f, .script = script, .loops = true};
}

void AddSlide(Production& p) {
  constexpr float kRun = 3, kClimb = 2.4f, kDescent = 1.4f, kRest = 2, kHome = 2;
  constexpr float kSeconds = kRun + kClimb + kDescent + kRest + kHome;
  constexpr float kRunOut = 0.68f;  // of the descent, the seconds beyond the slide's bottom
  // The last two points lie on the slide's own axis, 0.35 before the foot and at the foot, so the
  // pet arrives in line with the steps.
  const Route out = {{0.3f, 0, 0.25f}, {0.7f, 0, -0.6f}, {0.7f, 0, -2.8f},        {1.8f, 0, -5.2f},
                     {2.3f, 0, -7},    {2.1f, 0, -7.7f}, OnSlide({0, 0, -0.35f}), kSlideFoot};
  const Route home = {{-1.2f, 0, -3.4f}, {-0.3f, 0, -1.8f}, {0, 0, -0.6f}, {0, 0, 0}};

  auto& sequence = AddSequence<MoveRaptorOne>(p, kSlide);
  sequence.Audio_1 = Sound("giggle");
  sequence.Audio_2 = Sound("power_up");
  sequence.Audio_3 = Sound("whee");
  sequence.Path_1 = InWorld(out);
  // Five steps and the top make six legs, counted from the foot, where Path_1 ended.
  for (int i = 1; i <= kSteps; ++i) sequence.Path_2.push_back(InWorld(OnSlide(kStep * float(i))));
  sequence.Path_2.push_back(InWorld(OnSlide(kSlideTop)));
  sequence.Path_3 = InWorld(Route{OnSlide(kSlideBottom), OnSlide(kSlideEnd)});
  sequence.Path_4 = InWorld(home);
  std::tie(sequence.MoveTime1, sequence.MoveTime2, sequence.MoveTime3, sequence.MoveTime4) =
      std::tuple(kRun, kClimb, kDescent, kHome);
  const auto add_slide = [](PropShow& props) {
    // Presence is given 10.8 - 0.5 = 10.3 s, ahead of the 10.65 s that GiveProps sets as the
    // sequence's time, so the slide goes before its sequence ends.
    Object& slide = props.Part(Slide(), [](float t) {
      return Placement{kSlideFoot, {0, kSlideYaw, 0}, Vec3(Presence(t, 0, kSeconds - 0.5f))};
    });
    AddGroundShadow(slide.AddChild("Middle").SetLocalPosition(kForward * 1.9f), {0.8f, 2});
  };
  // A second sequence under the same code carries the slide, since the one above was given no
  // props.
  p.AddWithProps<MoveItems>(kSlide, {.seconds = kSeconds, .props = add_slide});

  Performance run = Run(p.actor, {}, out, kRun, Ease::kLinear);
  // With equal legs, one of the climb's six takes 2.4 / 6 = 0.4 s. The running state then lasts 3
  // + 0.3 + 0.4 = 3.7 s and does not run out while the pet is on its way to the first step.
  run.seconds += kClimb / (kSteps + 1);
  run.opening = {0, "giggle"};
  run.icon = "slide";
  p.AddAction(kSlide, std::move(run));
  AddStep(p, "action_1_climb", Climb(p.actor, 1));
  AddStep(p, "action_1_climbR", Climb(p.actor, -1));
  AddStep(
      p, "action_1_slide",
      {.script =
           [](float t) { return Posture{.sit = 1, .lean = -8} + Arms(90 + 12 * Wave(t, 4), 30) + kLaughter; },
       .cues = {{0.02f, "whoosh"}}});
  // The pet comes off the slide at a yaw of -44. Turning by 360 + 44 = 404 degrees gives it one
  // full spin and leaves it at yaw 0 on the stage. It sits until 2 s and then hops to its feet.
  const auto skid = [](float t) {
    return Posture{.spin = (360 - kSlideYaw) * Ramp(t, 0, 0.9f, Ease::kOutQuad),
                   .sit = 1 - Ramp(t, 2, 2.2f)} +
           Giggling(t) * During(t, 0, 2.1f) + Hop(t, 2.05f, 2.4f, 0.3f);
  };
  // The state lasts 0.68 + 2 = 2.68 s, the end of the descent and the pause after it. The run home
  // starts when that time has passed, so changing either constant shifts it.
  AddStep(p, "action_1_slideEnd",
          {.seconds = kRunOut + kRest,
           .script = skid,
           .cues = {{0.05f, "thud", burst::Dust(), Spot::kGround, 1},
                    {0.8f, "laugh", burst::Stars(), Spot::kCrown}}});
  AddRunAfter(p, "action_1_slideEnd", Run(p.actor, OnSlide(kSlideEnd), home, kHome, Ease::kOutQuad));
  AddLastStep(p, "action_1_end");
}

// The lookout: round a stone, up it, a roar from the top, and a somersault down.

constexpr Vec3 kStoneTop{0, 0.75f, -2.5f};

MeshBuilder Stone() {
  MeshBuilder stone;
  // The stone is bare below 0.55 and green from 0.72 up, so the moss covers the flat top at 0.75,
  // where the pet lands.
  const VertexPaint mossy = [](Vec3 p, Vec3) {
    return Lerp(Rgb(0x9A93AE), Rgb(0x7FD058), SmoothStep(0.55f, 0.72f, p.y));
  };
  // The warp pushes the side in and out by up to 7% of its distance from the axis, in five lobes
  // that twist with height. The five has to stay a whole number, or the ring would not close where
  // atan2 jumps by a full turn. The pebble is added after the warp and keeps its shape.
  stone
      .Add(
          shapes::Lathe(
              {{0.82f, 0}, {0.9f, 0.2f}, {0.84f, 0.5f}, {0.7f, 0.7f}, {0.45f, kStoneTop.y}, {0, kStoneTop.y}},
              24),
          mossy)
      .Warp([](Vec3 p) { return p + Flat(p) * 0.07f * std::sin(5 * std::atan2(p.x, p.z) + 3 * p.y); });
  return stone.Add(shapes::Ellipsoid({0.3f, 0.25f, 0.3f}), Rgb(0xABA4BD), {{0.75f, 0.08f, 0.5f}});
}

void AddLookout(Production& p) {
  constexpr float kRun = 2.4f, kRoar = 1.5f, kOnTop = 4.5f, kJump = 0.8f, kDown = 2, kHome = 0.9f;
  // kRoar and kJump are left out because they fall within kOnTop and kDown. The sum is 9.8 s.
  constexpr float kSeconds = kRun + kOnTop + kDown + kHome;
  constexpr Vec3 kBehind{0, 0, -3.8f}, kLanding{0, 0, -1.1f};
  const Route round = {{-0.3f, 0, 0.25f},
                       {-0.8f, 0, -0.6f},
                       {-1.35f, 0, -2.7f},
                       {-1, 0, -4.5f},
                       {-0.25f, 0, -4.7f},
                       {0, 0, -4.2f},
                       kBehind};

  auto& sequence = AddSequence<MoveRaptorTwo>(p, kLookout);
  sequence.Audio_1 = Sound("Rap6");
  sequence.Audio_2 = Sound("boing");
  sequence.Audio_3 = Sound("pet_roar");
  sequence.Path_1 = InWorld(round);
  // The jump passes through a height of 1.35 and comes down at kLanding, the point from which the
  // run home is measured.
  sequence.Path_2 = InWorld(Route{{0, 1.35f, -2.1f}, {0, 1.35f, -1.6f}, kLanding});
  sequence.Path_3 = {Vec3()};
  std::tie(sequence.MoveTime1, sequence.MoveTime2, sequence.MoveTime3) = std::tuple(kRun, kJump, kHome);
  const auto add_stone = [](PropShow& props) {
    AddGroundShadow(props.Part(Stone(),
                               [](float t) {
                                 return Placement{Flat(kStoneTop), {}, Vec3(Presence(t, 0, kSeconds - 0.2f))};
                               },
                               {}),
                    Vec2(1.1f));
    // The rings run on the clock of the props, which covers the whole action, so the run's 2.4 s
    // are added: the roar at 1.5 s of the climbing state is 3.9 s here.
    show::AddRoarRings(props, kStoneTop + Vec3(0, 1.35f, 0.7f), kRun + kRoar);
  };
  GiveItem(p, sequence, {.seconds = kSeconds, .props = add_stone});

  Performance run = Run(p.actor, {}, round, kRun, Ease::kLinear);
  // The same route and time as the opening run, in another mood and leaning forward, under a
  // trigger of its own.
  AddStep(p, "action_2_runF", Run(p.actor, {}, round, kRun, Ease::kLinear, kResolve + Posture{.lean = 14}));
  run.opening = {0, "Rap6"};
  run.icon = "roar";
  p.AddAction(kLookout, std::move(run));
  const auto on_top = [](float t) {
    return Hop(t, 0.25f, 0.75f, 0.5f) + PuffedUp() * During(t, 0.85f, kRoar, 0.2f) +
           Roaring(t) * During(t, kRoar - 0.1f, 3.2f, 0.15f) + Flailing(t) * During(t, 3.5f, 4.3f, 0.1f) +
           Posture{.crouch = Ramp(t, 4.2f, kOnTop)};
  };
  // The hop and the root's travel share the span from 0.25 to 0.75 s, and the landing cue sits at
  // its end. Moved apart, the pet would glide without jumping or land before its sound. The travel
  // is kStoneTop - kBehind = (0, 0.75, 1.3), from the end of the route to the top of the stone.
  AddStep(p, "action_2_climb",
          {.seconds = kOnTop,
           .script = on_top,
           .cues = {{0.75f, "land", burst::Dust()},
                    {kRoar, "", burst::Leaves(), Spot::kBelly, 0.45f},
                    show::VolcanoAnswers(3.45f)},
           .root_travel = {{0.25f, Vec3()}, {0.75f, kStoneTop - kBehind, Ease::kLinear}}});
  // The full turn ends at 0.7 s, before the hop lands at 0.8 s, so the pet comes down on its feet.
  // The giggle then fills the rest of the 2 s.
  const auto somersault = [](float t) {
    return Hop(t, 0, kJump, 0.35f) + Posture{.flip = 360 * Ramp(t, 0.05f, kJump - 0.1f)} +
           Giggling(t) * During(t, kJump + 0.1f, kDown);
  };
  AddStep(p, "action_2_jumpdown",
          {.seconds = kDown,
           .script = somersault,
           .cues = {{0.02f, "whee"}, {kJump, "thud", burst::Dust(), Spot::kGround, 0.9f}}});
  AddRunAfter(p, "action_2_jumpdown", Run(p.actor, kLanding, {Vec3()}, kHome, Ease::kOutQuad));
  AddLastStep(p, "action_2_end");
}

// The hunt is a game of tag: the playmate dodges twice, and is then tickled off its feet.

constexpr float kStalkSeconds = 2.4f, kFacingPrey = 65;
// The pet's Path_1 ends at the first and the playmate's route at the second, 1.25 apart in x.
// Moving either calls for another look at kFacingPrey and kReach, which are set by hand.
constexpr Vec3 kAmbush{-0.6f, 0, -1.6f}, kPreyPlace{0.65f, 0, -1.3f};

// The waiting state loops this posture and the attack scripts are built on top of it, so passing
// from one to the other does not jerk the body.
Posture Stalking(float t) {
  return Posture{.spin = kFacingPrey, .crouch = 0.5f, .lean = 14, .smile = 0.5f, .brows = -0.4f} + Wagging(t);
}

Posture Pouncing(float t) {
  constexpr Vec3 kReach{0.55f, 0, 0.15f};
  // The pet leaps out by kReach and back by the same amount, so a pounce ends at the ambush and
  // the next can start from there.
  return Hop(t, 0.05f, 0.4f, 0.3f, kReach) + Hop(t, 1.5f, 1.85f, 0.2f, -kReach) +
         (Arms(55, 10) + kJoy) * During(t, 0, 0.6f, 0.12f);
}

void AddPlaymate(Production& p, MoveRaptorThree& sequence) {
  constexpr Vec3 kStart{-3.2f, 0, -4.6f};
  const Route route = {{-0.8f, 0, -3.8f}, {0.9f, 0, -3}, {1.05f, 0, -1.9f}, kPreyPlace};
  const Actor actor(kPlaymate, 1.05f);
  // The playmate is an actor with its own stagehand and graph, which keeps its states apart from
  // the pet's. It starts switched off, and the sequence gets hold of it through Item and ItemAni.
  Object& body = p.stage.AddChild("Playmate").SetActive(false);
  auto& stagehand = body.Add<Stagehand>(actor, AddActor(body, actor));
  StateGraph graph;
  // Works like AddStep, but on the playmate's graph and without the tag.
  const auto add = [&](const std::string& trigger, Performance performance) {
    stagehand.AddState(graph, trigger, std::move(performance));
    graph.FromAny().To(trigger).On(trigger).MayRestart();
  };
  const auto dodge = [](float t) {
    return Hop(t, 0, 0.8f, 1.3f) + Posture{.flip = -360 * Ramp(t, 0.05f, 0.75f)} +
           Giggling(t) * Ramp(t, 0.7f, 1);
  };
  // It dodges by 0.7 and comes back by 0.7, so the next pounce finds it in the same place. The
  // spin is two whole turns and ends the way it began.
  const auto whirl = [](float t) {
    return Hop(t, 0, 0.4f, 0.3f, {0, 0, -0.7f}) + Hop(t, 1.7f, 2.05f, 0.2f, {0, 0, 0.7f}) +
           Posture{.spin = 720 * Ramp(t, 0, 1, Ease::kOutQuad)} + kLaughter;
  };
  // It sits until 3.3 s, hops up by 3.85 s and leaves with a leap from 5.45 to 6.45 s. The puff
  // cue at 5.9 s falls near the top of that leap.
  const auto tickled = [](float t) {
    return (Posture{.spin = 40, .tumble = 14 * Wave(t, 1.5f), .sit = 1, .rear = 0.8f} + Giggling(t)) *
               During(t, 0, 3.3f, 0.3f) +
           Hop(t, 3.5f, 3.85f, 0.25f) + TaDa(t) * During(t, 3.6f, 5.4f) + Hop(t, 5.45f, 6.45f, 1.2f);
  };
  add("Start", Run(actor, kStart, route, kStalkSeconds, Ease::kLinear));
  add("action3_idle", {.script = [](float t) { return kJoy + Wagging(t); }, .loops = true});
  add("hit1", {.seconds = 2.3f,
               .script = dodge,
               .cues = {{0.02f, "boing"}, {0.8f, "Comp6", burst::Dust(), Spot::kGround, 0.4f}}});
  add("hit2",
      {.seconds = 2.3f, .script = whirl, .cues = {{0.02f, "spin", burst::Dust()}, {0.9f, "raspberry"}}});
  add("hit3", {.seconds = 6.5f,
               .script = tickled,
               .cues = {{0.02f, "giggle", burst::Stars(), Spot::kCrown},
                        {1, "giggle"},
                        {3.7f, "Comp4", burst::Hearts(), Spot::kCrown},
                        {5.9f, "puff", burst::Dust(), Spot::kBelly, 0.9f}}});
  sequence.Item = body;
  // The graph is moved out here, so its states have to be added before this.
  sequence.ItemAni = body.Add<Animator>(Share(std::move(graph)));
  sequence.ItemPos = p.stage.AddChild("PlaymateStart").SetLocalPosition(kStart);
  sequence.Path_2_1 = InWorld(route);
  // The same time as the pet's own way to the ambush, so the two can arrive together.
  sequence.MoveTime2_1 = kStalkSeconds;
}

void AddTag(Production& p) {
  constexpr float kHome = 1.3f;
  const Route home = {{0, 0, -0.7f}, {0, 0, 0}};
  auto& sequence = AddSequence<MoveRaptorThree>(p, kTag);
  sequence.Audio_1 = Sound("huh");
  sequence.Audio_2 = sequence.Audio_3 = Sound("Rap6");
  sequence.Audio_4 = Sound("baby_roar");
  sequence.Audio_5 = Sound("laugh");
  sequence.Path_1 = InWorld(Route{kAmbush});
  sequence.Path_2 = InWorld(home);
  std::tie(sequence.MoveTime1, sequence.MoveTime2) = std::tuple(kStalkSeconds, kHome);
  AddPlaymate(p, sequence);

  const auto sneak = [](float t) {
    Posture posture =
        Stalking(t) * Ramp(t, 1.2f, kStalkSeconds) + (Looking(-70, 0) + kWonder) * During(t, 0, 1.3f, 0.3f);
    // Six hops of 0.4 s fill the 2.4 s of kStalkSeconds, the last from 2.02 to 2.36 s. They do not
    // overlap, so adding them up keeps each at its own height. A longer stalk needs more hops.
    for (int hop = 0; hop < 6; ++hop)
      posture = posture + Hop(t, 0.02f + 0.4f * hop, 0.36f + 0.4f * hop, 0.12f);
    return posture;
  };
  const auto miss = [](float t) {
    return Stalking(t) + Pouncing(t) + (Looking(-60, 35) + kWonder) * During(t, 0.5f, 1.5f);
  };
  const auto flop = [](float t) {
    return Stalking(t) + Pouncing(t) + (Dizzy(t) + Posture{.lie = 0.7f}) * During(t, 0.35f, 1.45f, 0.15f);
  };
  // The stalking posture fades between 1.6 and 2.1 s, around the hop back, so the giggle from 2.1
  // s and the pose from 3.9 s are played out of the crouch.
  const auto tickle = [](float t) {
    return Stalking(t) * (1 - Ramp(t, 1.6f, 2.1f)) + Pouncing(t) +
           (Arms(30 + 20 * Wave(t, 6)) + kLaughter) * During(t, 0.4f, 1.5f) +
           Giggling(t) * During(t, 2.1f, 3.8f) + (TaDa(t) + Looking(45, -10)) * During(t, 3.9f, 6, 0.3f);
  };
  p.AddAction(
      kTag, {.seconds = kStalkSeconds + 0.3f, .script = sneak, .opening = {0, "huh"}, .icon = "footprints"});
  AddStep(p, "action3_idle", {.script = Stalking, .loops = true});
  AddStep(p, "action3_attack1", {.seconds = 2.4f, .script = miss, .cues = {{0.4f, "land", burst::Dust()}}});
  AddStep(p, "action3_attack2",
          {.seconds = 2.4f, .script = flop, .cues = {{0.4f, "splat", burst::Stars(), Spot::kCrown}}});
  AddStep(p, "action3_attack3", {.seconds = 6.4f, .script = tickle, .cues = {{0.4f, "land", burst::Dust()}}});
  // The route leaves out its start, so the strides are measured from kAmbush, where the pounces
  // leave the pet.
  AddStep(p, "action3_move", Run(p.actor, kAmbush, home, kHome, Ease::kOutQuad));
  AddLastStep(p, "action3_end");
}

void AddMelon(Production& p) {
  const Performance melon = show::Melon(p.actor);
  auto& sequence = AddSequence<MoveRaptorFour>(p, kMelon);
  // The extras enter ItemMesh in the order in which the show listed them, and ItemMesh needs room
  // for that many.
  std::ranges::copy(GiveItem(p, sequence, melon), sequence.ItemMesh.begin());
  sequence.Audio_1 = Sound(melon.opening.sound);
  sequence.Audio_2 = Sound("Chew");
  sequence.Audio_3 = Sound("gulp");
  // The performance is const, so the state gets a copy. One state plays the action from start to
  // end, without steps or a last step, and so needs its own link back to "Idle".
  p.AddAction(kMelon, melon);
  p.EndInIdle(ActionState(kMelon));
}

void AddNap(Production& p) {
  const Performance nap = show::Nap(p.actor);
  auto& sequence = AddSequence<MoveRaptorFive>(p, kNap);
  // The props are taken from the performance here, and the same performance then becomes the
  // action's state, so both run to the same length.
  GiveItem(p, sequence, nap);
  sequence.Audio_1 = Sound(nap.opening.sound);
  sequence.Audio_2 = Sound("Rap3");
  p.AddAction(kNap, nap);
  p.EndInIdle(ActionState(kNap));
}

}  // namespace

void AddRaptorRepertoire(Production& production) {
  // The order counts, because the sequences hear the pet in the order in which they were added:
  // the entry's prologue comes first, then the actions by number.
  for (const auto add : {AddEntry, AddSlide, AddLookout, AddTag, AddMelon, AddNap}) add(production);
}

}  // namespace scenes::outdoor
