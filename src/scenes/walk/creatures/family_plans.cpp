// What each family can be doing, and the states in which it does so.

#include "scenes/walk/creatures/plan.h"

namespace scenes {
namespace {

using namespace platform;
using namespace world;
using enum art::Motion;
using enum Step::Manner;
using enum Activity::Leaving;

// Seconds.
constexpr float kShuffle = 0.9f;  // a step or two before something else
// Every way out that uses this plays its clip backwards: waking, getting up from sitting and
// coming down from rearing.
constexpr float kGettingUp = 0.7f;
constexpr float kBlow = 1.1f;
constexpr float kFullSpin = 1.6f;  // a tail swing turns the body once round in this time

// In multiples of the walking speed, as Footwork writes them to kPaceParameter. With a walking
// speed of 2, an avatar runs above 2.6 and backs below -0.1, so a slight backward drift does not
// yet count as backing.
constexpr float kRunningPace = 1.3f;
constexpr float kBackingPace = -0.05f;
// Negative is up: at -0.1 a flyer climbs, at 0.05 it flies level and at 0.2 it dives.
constexpr float kClimbing = -0.04f;  // of "Pitch"
constexpr float kDiving = 0.1f;
constexpr int kFacingDegrees = 30;

// Both operands are copied into the result and called later, whenever the graph tests it. Neither
// may be an empty Condition, such as IfSteered gives for a roamer.
Condition operator&&(Condition a, Condition b) {
  return [=](const Parameters& p) { return a(p) && b(p); };
}
Condition operator||(Condition a, Condition b) {
  return [=](const Parameters& p) { return a(p) || b(p); };
}
Condition Not(Condition a) { return std::not_fn(a); }

bool Always(const Parameters&) { return true; }
bool Never(const Parameters&) { return false; }
Condition Move(int gait) { return Equals(param::kMove, gait); }
// Forward gaits only. Backing, sidestepping and jumping have their own values of "Move" and do not
// count.
Condition Moving() { return Move(gait::kWalk) || Move(gait::kRun); }
Condition Attacking() { return IsTrue(param::kAttack); }
Condition OnGround() { return IsTrue(param::kOnGround); }
// Death is one value of the parameter that also asks for food, sleep and the variants.
Condition Dead() { return Equals(param::kIdle, kDeadIdle); }
// An id of 0 is one that the class lacks.
Condition Action(int id) { return id == 0 ? Condition(Never) : Equals(param::kIdle, id); }

Step Shuffle(std::string name) { return {std::move(name), kIdle, kPlain, kShuffle}; }

// Gathers the activities in order of priority.
class Planner {
 public:
  explicit Planner(const Breed& breed) : breed_(breed), ids_(breed.record.ids), steered_(breed.Steered()) {}

  // Moves the plan out, so a Planner is good for one call. Each family's method ends with an
  // activity that is wanted always; the wiring takes the last activity for standing and falls back
  // on it.
  Plan Make() {
    switch (breed_.record.family) {
      case Family::kLargeBiped:
        LargeBiped();
        break;
      case Family::kDomeHead:
        DomeHead();
        break;
      case Family::kSmallBiped:
        SmallBiped();
        break;
      case Family::kGalli:
        Galli();
        break;
      case Family::kHorned:
        Horned();
        break;
      case Family::kProto:
        Proto();
        break;
      case Family::kArmoured:
        Armoured();
        break;
      case Family::kRearing:
        Rearing();
        break;
      case Family::kLongNeck:
        LongNeck();
        break;
      case Family::kSailBack:
        SailBack();
        break;
      case Family::kFlyer:
        Flyer();
        break;
      case Family::kSwimmer:
        Swimmer();
        break;
    }
    return std::move(plan_);
  }

 private:
  // The order of the calls is the order of priority: an activity is chosen only if nothing added
  // before it is wanted. The running charge must therefore come before the moving one, whose
  // condition also holds at a run, and the strike on the spot takes what both leave over.
  void LargeBiped() {
    Dying("Die#");
    Charge(Running(), {{"WalkAtk#", kRun, kAttacking}});
    Charge(Moving(), {Lunge("StepAtk#", kBite)});
    Strike({{"IdleAtk#", kBite}});
    // "#" stands for stance 1 and stance 2, and a slash separates two states that do not fit that
    // pattern. In stance 2 the sign of a sidestep is the other way round.
    Gaits("Step#-", "Strafe1+/Strafe2-", "Strafe1-/Strafe2+", "Step#+");
    Feeding();
    // Both stances wake through the one state "ToIdle2A". The 2 in its name puts what follows in
    // the second stance, so it then stands in "Idle2A".
    Sleeping("ToSleep#", "ToIdle2A");
    // The position in the list is the variant's number. A variant that exists in one stance only
    // is led in by a shuffle, which brings the creature over from the other stance.
    Variants({{{"Idle1B/Idle2C", kRoar}},
              {Shuffle("ToIdle1C"), {"Idle1C", kSniff}},
              {Shuffle("ToIdle2B"), {"Idle2B", kShake}},
              {Shuffle("ToIdle2D"), {"Idle2D", kYawn}}});
    Standing("Idle#A");
  }

  void DomeHead() {
    Dying("Die");
    Charge(Moving(), {{"RunAtk", kButt}});
    Strike({{"IdleAtk", kButt}});
    PlainGaits();
    Feeding();
    Sleeping("ToSleep", "ToSleep-");
    Variants({{{"IdleB", kRoar}}, {{"IdleC", kSniff}}, {{"IdleD", kWag}}});
    Standing("IdleA");
  }

  void SmallBiped() {
    // This one has no growling walk, forwards or backwards, but it keeps "RunGrowl", which Forward
    // adds in any case.
    const bool compy = breed_.record.name == "Comp";
    Dying("Die");
    // Ahead of the charges, so that an attack during a jump plays "JumpAtk" and does not break the
    // jump off.
    Jumping(/*attacks=*/true);
    Charge(Running(), {{"RunAtk#", kRun, kAttacking}});
    Charge(Moving(), {Lunge("IdleAtk3", kBite)});
    // The three blows follow one another and start again from the first for as long as the attack
    // lasts.
    Strike({{"IdleAtk1", kBite}, {"IdleAtk2", kBite}, {"GroundAtk", kButt}});
    PlainGaits(/*growls=*/!compy);
    Feeding();
    Sleeping("ToSleep", "ToSleep-");
    if (compy) {
      Variants({{{"IdleB", kRoar}}, {{"IdleC", kSniff}}, {{"IdleD", kYawn}}, {{"IdleE", kWag}}});
    } else {
      // The first variant is also the roar, and "IdleB" makes no sound.
      Variants({{{"IdleC", kRoar}}, {{"IdleB", kLookAround}}, {{"IdleD", kWag}}, {{"IdleE", kSniff}}});
    }
    Standing("IdleA");
  }

  void Galli() {
    Dying("Die");
    Jumping(/*attacks=*/false);
    PlainGaits();
    Feeding();
    Sitting();
    Variants({{{"IdleC", kRoar}}, {{"IdleB", kLookAround}}, {{"IdleD", kWag}}});
    Standing("IdleA");
  }

  void Horned() {
    Dying("Die#");
    // The two attacks alternate. For the second, a roamer gets the push of a butt and an avatar
    // goes on running.
    Charge(Running(), {{"RunAtk1", kRun, kAttacking}, Lunge("RunAtk2", kButt, kRun)});
    Charge(Moving(), {Lunge("StepAtk#", kButt)});
    Strike({{"IdleAtk#", kButt}});
    Gaits("Step#-", "Strafe1+/Strafe2-", "Strafe1-/Strafe2+", "Step#");
    Feeding();
    // "ToSit" has no stance of its own, so a roamer first steps through "ToSit1". For an avatar
    // the state is made, but nothing leads into it.
    Sitting(Shuffle("ToSit1"));
    Variants({{{"Idle#B", kRoar}},
              {Shuffle("ToIdle1C"), {"Idle1C", kShake}},
              {Shuffle("ToIdle1D"), {"Idle1D", kWag}},
              {Shuffle("ToIdle2C"), {"Idle2C", kSniff}}});
    Standing("Idle#A");
  }

  void Proto() {
    Dying("Die");
    Charge(Moving(), {{"RunAtk1", kRun, kAttacking}, {"RunAtk2", kButt}});
    Strike({{"IdleAtk", kButt}});
    PlainGaits();
    Feeding();
    Sitting();
    Variants({{{"IdleD", kRoar}}, {{"IdleB", kSniff}}, {{"IdleC", kShake}}, {{"IdleE", kWag}}});
    Standing("IdleA");
  }

  void Armoured() {
    Dying("Die#");
    // It squares up, and then butts what is ahead or swings its tail at what is to one side.
    Add({.wanted = Attacking(),
         .cycle = {{"AtkIdle", kThreaten}},
         .linked = {{"AtkA", kButt},
                    {"AtkGrowl", kThreaten, kGrowling},
                    {"AtkB-", kTailSwipeRight, kPlain, kFullSpin},
                    {"AtkB+", kTailSwipeLeft, kPlain, kFullSpin}}});
    // These links overlap, so their order matters: the plain Attacking() further down also holds
    // whenever one of the others does. With "Delta" at 45 it swings "AtkB+", at -45 "AtkB-", and
    // at 10, standing still, it butts with "AtkA".
    Join({"AtkIdle", "AtkB+", Attacking() && Above(param::kDelta, kFacingDegrees)});
    Join({"AtkIdle", "AtkB-", Attacking() && Below(param::kDelta, -kFacingDegrees)});
    // Still on its way, it is too far off to butt.
    Join({"AtkIdle", "AtkB+", Attacking() && Moving()});
    Join({"AtkIdle", "AtkA", Attacking()});
    // After a swing it growls if it is standing and still attacking. The butt has no such link and
    // goes straight on to the next one.
    Join({"AtkB- AtkB+", "AtkGrowl", Attacking() && Move(gait::kStand), 1});
    // Without a target the link leads into whatever is wanted by then. If that is still the
    // attack, it begins again at "AtkIdle".
    Join({"AtkA AtkGrowl AtkB- AtkB+", {}, Always, 1});
    Gaits("Step#-", "Strafe1+/Strafe2-", "Strafe1-/Strafe2+", "Step#");
    Feeding();
    Sitting(Shuffle("ToSit1"));
    Variants({{{"Idle#B", kRoar}},
              {Shuffle("ToIdle1C"), {"Idle1C", kWag}},
              {Shuffle("ToIdle2C"), {"Idle2C", kSniff}}});
    Standing("Idle#A");
  }

  void Rearing() {
    Dying("Die#");
    Gaits("Step#-", "Strafe#-", "Strafe#+", "Step#");
    Feeding();
    Sitting(Shuffle("ToSit1"));
    // Two steps in two stances make a round of four: "Rise1Idle", "Rise1Growl", "Rise2Idle",
    // "Rise2Growl".
    Rising("ToRise#", "Rise#Idle", "Rise#Growl");
    Variants({{{"Idle#B", kRoar}}, {{"Idle#C", kYawn}}, {Shuffle("ToIdle1D"), {"Idle1D", kSniff}}});
    Standing("Idle#A");
  }

  void LongNeck() {
    Dying("Die");
    PlainGaits();
    // The other way round from the default: here "EatC" is the chewing and "EatB" the drinking.
    Feeding("EatC", "EatB");
    Sitting();
    Rising("ToRise", "RiseIdle", "RiseGrowl");
    Variants({{{"IdleB", kRoar}}});
    Standing("IdleA");
  }

  void SailBack() {
    Dying("Die#");
    Charge(Running(), {{"WalkAtk", kRun, kAttacking}});
    // Since only a run has a charge of its own, this blow also serves for an attack at a walk.
    Strike({{"StepAtk#", kBite}});
    Gaits("Step#-", "Strafe1+/Strafe2-", "Strafe1-/Strafe2+", "Step#");
    Feeding();
    Sleeping("ToSleep#", "ToSleep-");
    Variants({{{"Idle#B", kRoar}},
              {Shuffle("ToIdle1C"), {"Idle1C", kSniff}},
              {Shuffle("ToIdle2C"), {"Idle2C", kYawn}}});
    Standing("Idle#A");
  }

  void Flyer() {
    const Condition airborne = Not(OnGround()), climbing = Below(param::kPitch, kClimbing);
    const Step revive{"Die-", kRevive};
    // Death in the air is wired by the links below: "Fall" lasts until the body touches the
    // ground, and then "Die2" follows. A flyer that dies on the ground plays "Die1" instead.
    Add({.wanted = Dead() && airborne,
         .cycle = {{"Fall", kFall}},
         .leaving = kByLinks,
         .linked = {{"Die2", kDie}},
         .deadly = true});
    // Without `stays`, a carcass that lost touch with the ground would count as airborne, and the
    // activity above would take over from this one.
    Add({.wanted = Dead(), .cycle = {{"Die1", kDie}}, .way_out = {revive}, .stays = Dead(), .deadly = true});
    Join({"Fall", "Die2", OnGround()});
    Join({"Fall Die2", "Die-", Not(Dead())});

    Add({.wanted = Attacking(), .cycle = {{"FlyAtk", kHover, kAttacking}}, .leaving = kAtEnd});
    // Both starts play to their end, although their own conditions fail as soon as the feet leave
    // the ground.
    Add({.wanted = OnGround() && climbing && Running(), .cycle = {{"RunToFlight", kFly}}, .leaving = kAtEnd});
    Add({.wanted = OnGround() && climbing, .cycle = {{"Takeoff", kTakeOff}}, .leaving = kAtEnd});
    Add({.wanted = airborne && Moving() && Above(param::kPitch, kDiving),
         .cycle = {{"Glide", kGlide}},
         .growl = Step{"GlideGrowl", kGlide, kGrowling}});
    Add({.wanted = airborne && Moving(),
         .cycle = {{"Flight", kFly}},
         .growl = Step{"FlightGrowl", kFly, kGrowling}});
    // Catches everything else in the air. The walking, feeding, sleeping and standing below
    // therefore need no test for the ground: they are reached only when the flyer is on it.
    Add({.wanted = airborne,
         .cycle = {{"Statio", kHover}},
         .growl = Step{"StatioGrowl", kHover, kGrowling},
         .linked = {{"Landing", kLand, kPlain, kShuffle}, {"FlightToRun", kRun}}});
    // Climbing on the ground means taking off, and an attack has its own clip; a landing must not
    // get in the way of either.
    const Condition touching_down = OnGround() && Not(climbing || Attacking());
    // Must come before the general landing, whose condition holds here too. A hovering flyer is
    // not in this list and always comes down through "Landing".
    Join({"Flight FlightGrowl Glide GlideGrowl", "FlightToRun", touching_down && Moving()});
    Join({"Flight FlightGrowl Glide GlideGrowl Statio StatioGrowl", "Landing", touching_down});
    Join({"Landing FlightToRun", {}, Always, 1});

    Add({.wanted = Backing(), .cycle = {{"Walk-", kBack}}});
    Add({.wanted = Running(), .cycle = {{"Run", kRun}}});
    Add({.wanted = Moving(), .cycle = {{"Walk", kWalk}}});
    Sidesteps("Strafe-", "Strafe+");
    Feeding();
    Sleeping("ToSleep", "ToSleep-");
    Variants({{{"IdleB", kRoar}}, {{"IdleC", kLookAround}}, {{"IdleD", kShake}}});
    Standing("IdleA");
  }

  void Swimmer() {
    const Step revive{"Die-", kRevive};
    // Ahead of the death in the water, which would otherwise claim this case as well. Both revive
    // through "Die-", which becomes a single state because steps are merged by name.
    Add({.wanted = Dead() && OnGround(),
         .cycle = {{"DieOnGround", kDie}},
         .way_out = {revive},
         .stays = Dead(),
         .deadly = true});
    Dying("Die");
    // Outranks attacks and swimming, so a living swimmer on the ground does nothing else.
    Add({.wanted = OnGround(), .cycle = {{"OnGround", kStranded}}});
    // Swimmers go by "Move" itself, even as avatars, and not by the measured pace that Running()
    // uses.
    Add({.wanted = Attacking() && Move(gait::kRun),
         .cycle = {{"SwimFastAtk", kSwimFast, kAttacking}},
         .leaving = kAtEnd});
    Add({.wanted = Attacking(), .cycle = {{"SwimAtk", kSwim, kAttacking}}, .leaving = kAtEnd});
    Add({.wanted = Move(gait::kRun), .cycle = {{"SwimFast", kSwimFast}}});
    Add({.wanted = Move(gait::kBack), .cycle = {{"Swim-", kSwim, kReversed}}});
    // Any gait not dealt with above, sidesteps included, is shown as plain swimming.
    Add({.wanted = Not(Move(gait::kStand)), .cycle = {{"Swim", kSwim}}});
    Add({.wanted = Action(ids_.eat), .cycle = {{"Eat", kFloat, kAttacking, kFullSpin}}});
    Variants({{{"IdleB", kFloat, kGrowling}}, {{"IdleC", kSwim}}});
    Add({.wanted = Always, .cycle = {{"IdleA", kFloat}}});
  }

  // The stick's push and its "Move" change at different tilts, so an avatar's gait follows its real speed.
  Condition Running() const {
    // A roamer's "Move" is taken at its word. An avatar pushed to a run but moving at 1.1 times
    // its walking speed still shows a walk.
    return steered_ ? Moving() && Above(kPaceParameter, kRunningPace) : Move(gait::kRun);
  }
  Condition Backing() const {
    // For an avatar this needs a forward "Move" together with a backward speed, so it must be
    // tested before the plain Moving() of the walk.
    return steered_ ? Moving() && Below(kPaceParameter, kBackingPace) : Move(gait::kBack);
  }
  // The stick moves an avatar whatever it is playing, so nothing keeps its legs waiting.
  Condition IfSteered(Condition condition) const { return steered_ ? condition : Condition(); }

  // A roamer's chain gives a lunge its own short push; an avatar keeps going through it.
  Step Lunge(std::string name, art::Motion blow, art::Motion gait = kWalk) const {
    return steered_ ? Step{std::move(name), gait, kAttacking} : Step{std::move(name), blow, kPlain, kBlow};
  }

  // Appends, so each call ranks below the ones before it.
  void Add(Activity activity) { plan_.activities.push_back(std::move(activity)); }
  void Join(Link link) { plan_.links.push_back(std::move(link)); }

  // Takes the name with its "#", so "Die#" revives through "Die1-" or "Die2-", whichever matches
  // the side it fell on. `stays` holds it in this state for as long as it is dead.
  void Dying(const std::string& name) {
    Add({.wanted = Dead(),
         .cycle = {{name, kDie}},
         .way_out = {{name + "-", kRevive}},
         .stays = Dead(),
         .deadly = true});
  }

  // A roamer finishes the clip. An avatar that stops moving leaves it at once, usually for the
  // strike on the spot, which is wanted from that moment. Strike does the reverse.
  void Charge(Condition gait, Steps cycle) {
    Add({.wanted = Attacking() && gait,
         .cycle = std::move(cycle),
         .leaving = kAtEnd,
         .yields = IfSteered(Not(Moving()))});
  }

  void Strike(Steps cycle) {
    Add({.wanted = Attacking(), .cycle = std::move(cycle), .leaving = kAtEnd, .yields = IfSteered(Moving())});
  }

  void Jumping(bool attacks) {
    Steps linked = {{"RunJumpStart", kJumpStart},
                    {"JumpIdle", kJumpAir},
                    {"IdleJumpEnd", kJumpLand},
                    {"RunJumpEnd", kJumpLand}};
    if (attacks) linked.push_back({"JumpAtk", kJumpAir, kAttacking});
    // Wired by links alone: start, air, landing. The activity itself only provides the entry from
    // a standstill or a walk.
    Add({.wanted = Move(gait::kJump),
         .cycle = {{"IdleJumpStart", kJumpStart}},
         .leaving = kByLinks,
         .linked = linked});
    const std::string in_air = attacks ? "JumpIdle JumpAtk" : "JumpIdle";
    // From a run it takes off with the running start. Links are wired before the general exits,
    // which would lead into "IdleJumpStart".
    Join({"Run RunGrowl", "RunJumpStart", Move(gait::kJump)});
    Join({"IdleJumpStart RunJumpStart", "JumpIdle", Always, 0.8f});
    // Tested before the landing on the spot, whose condition is also true for a moving creature.
    Join({in_air, "RunJumpEnd", OnGround() && Moving()});
    Join({in_air, "IdleJumpEnd", OnGround()});
    // A running landing is left after 0.35 of its clip, so that the run resumes early; the
    // standing one is shown up to 0.8.
    Join({"RunJumpEnd", {}, Always, 0.35f});
    Join({"IdleJumpEnd", {}, Always, 0.8f});
    if (!attacks) return;
    Join({"JumpIdle", "JumpAtk", Attacking()});
    Join({"JumpAtk", "JumpIdle", Always, 1});
  }

  void Forward(bool growls, std::optional<Step> halt = {}) {
    // Before the walk, because Moving() holds at a run as well.
    Add({.wanted = Running(), .cycle = {{"Run", kRun}}, .growl = Step{"RunGrowl", kRun, kGrowling}});
    Activity walking{.wanted = Moving(), .cycle = {{"Walk", kWalk}}};
    if (growls) walking.growl = Step{"WalkGrowl", kWalk, kGrowling};
    // The stick stops an avatar dead, with no last step.
    if (halt && steered_) walking.linked = {*halt};
    if (halt && !steered_) walking.halt = halt;
    Add(std::move(walking));
  }

  void Sidesteps(std::string left, std::string right) {
    Add({.wanted = Move(gait::kLeft), .cycle = {{std::move(left), kStrafeLeft}}});
    Add({.wanted = Move(gait::kRight), .cycle = {{std::move(right), kStrafeRight}}});
  }

  // With two stances.
  void Gaits(std::string back, std::string left, std::string right, std::string halt) {
    Add({.wanted = Backing(), .cycle = {{std::move(back), kBack}}});
    Forward(/*growls=*/true, Shuffle(std::move(halt)));
    Sidesteps(std::move(left), std::move(right));
  }

  void PlainGaits(bool growls = true) {
    Activity backing{.wanted = Backing(), .cycle = {{"Walk-", kBack}}};
    if (growls && !breed_.Is(Family::kGalli)) backing.growl = Step{"WalkGrowl-", kBack, kGrowling};
    Add(std::move(backing));
    Forward(growls);
    Sidesteps("Strafe+", "Strafe-");
  }

  void Feeding(std::string chewing = "EatB", std::string drinking = "EatC") {
    // "ToEatA" takes a step. From a standstill that would carry a grazer past its food, again and again.
    Add({.wanted = Action(ids_.eat),
         .way_in = {{"Stoop", kToEat}},
         .cycle = {{"EatA", kEat}, {std::move(chewing), kChew}},
         .linked = {{"ToEatA", kToEat}},
         .yields = IfSteered(Moving())});
    // Only a creature that was walking gets the step, and only once it has stopped. From anything
    // else it enters through "Stoop".
    Join({"Walk", "ToEatA", Action(ids_.eat) && Move(gait::kStand)});
    Join({"ToEatA", "EatA", Always, 1});
    Add({.wanted = Action(ids_.drink),
         .way_in = {{"ToEatC", kToEat}},
         .cycle = {{std::move(drinking), kDrink}},
         .yields = IfSteered(Moving())});
  }

  void Sleeping(std::string lying_down, std::string waking) {
    Add({.wanted = Action(ids_.sleep),
         .way_in = {{std::move(lying_down), kToSleep}},
         .cycle = {{"Sleep", kSleep}},
         .way_out = {{std::move(waking), kToSleep, kReversed, kGettingUp}},
         .yields = IfSteered(Moving())});
  }

  // It sits before it sleeps, and stays seated until it has something else to do.
  void Sitting(std::optional<Step> shuffle = {}) {
    const Condition sleepy = Action(ids_.sleep);
    // Values 0 and 1 of "Idle" do not make it get up; at 1 it growls where it sits. Any other
    // action, a movement or an attack does.
    const Condition stays = Move(gait::kStand) && Not(Attacking()) &&
                            (sleepy || Equals(param::kIdle, 0) || Equals(param::kIdle, 1));
    Activity sitting{.wanted = sleepy,
                     .way_in = {{"ToSit", kToSit}},
                     .cycle = {{"SitIdle", kSit}},
                     .way_out = {{"ToSit-", kToSit, kReversed, kGettingUp}},
                     .growl = Step{"SitGrowl", kSit, kGrowling},
                     .linked = {{"ToSleep", kSitToSleep},
                                {"Sleep", kSleep},
                                {"ToSleep-", kSitToSleep, kReversed, kShuffle}},
                     .stays = stays,
                     .yields = IfSteered(Moving())};
    Steps& shuffled =
        steered_ ? sitting.linked : sitting.way_in;  // an avatar is not pushed, so it skips that
    if (shuffle) shuffled.insert(shuffled.begin(), *shuffle);
    Add(std::move(sitting));
    Join({"SitIdle", "ToSleep", stays && sleepy, 0.15f});
    // When it has to get up, it goes from any stage of its sleep straight to "ToSit-" without
    // sitting first. This stands before the link that merely wakes it, since both conditions can
    // hold at once.
    Join({"ToSleep Sleep ToSleep-", "ToSit-", Not(stays)});
    Join({"ToSleep", "Sleep", Always, 1});
    Join({"Sleep", "ToSleep-", Not(sleepy)});
    Join({"ToSleep-", "SitIdle", Always, 1});
  }

  void Rising(const std::string& rearing, std::string reared, std::string calling) {
    Add({.wanted = Action(ids_.rise),
         .way_in = {{rearing, kToRear}},
         .cycle = {{std::move(reared), kRear}, {std::move(calling), kRear, kGrowling}},
         .way_out = {{rearing + "-", kToRear, kReversed, kGettingUp}},
         .yields = IfSteered(Moving())});
  }

  // Each is its state, after any that lead into it.
  void Variants(std::vector<Steps> variants) {
    // Numbers start at 1. A variant that the class lacks has the id 0, so it is never wanted. Each
    // list needs at least one step: the last is shown and the rest lead in.
    for (int number = 1; Steps & steps : variants) {
      const Step shown = steps.back();
      steps.pop_back();
      Add({.wanted = Action(ids_.Variant(number++)),
           .way_in = steps,
           .cycle = {shown},
           .leaving = kAtEnd,
           .yields =
               IfSteered(Moving() || Attacking() || Move(gait::kJump) || Below(param::kPitch, kClimbing))});
    }
  }

  // Always wanted, so it must be added last; anything after it could never be chosen.
  void Standing(std::string name) { Add({.wanted = Always, .cycle = {{std::move(name), kIdle}}}); }

  const Breed& breed_;
  const IdleIds& ids_;
  const bool steered_;
  Plan plan_;
};

}  // namespace

Plan PlanOf(const Breed& breed) { return Planner(breed).Make(); }

}  // namespace scenes
