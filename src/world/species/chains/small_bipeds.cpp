/*
 * Builds the chains of the small two-footed classes from rows for walking, running, leaping,
 * backing and standing attacks. A leap is spread over several states: the start sets OnJump and
 * lifts the body, JumpIdle carries it on, and the end stops its rise and clears OnJump. The
 * actions run later against a Species, so they hold their Leap by copy.
 */
#include "world/species/chains/rows.h"
#include "world/species/species.h"

namespace world::chains {
namespace {

using namespace platform;

constexpr Leaning kRunningLean{15, 0.1f, 30};

// `up` is added as a change of velocity, while `forward` is scaled by the animator's speed.
// `in_air` is the push mode between take-off and landing only; the run-up and the landing push
// with kForce.
struct Leap {
  float up = 8;
  float forward = 160;
  Push in_air = Push::kAcceleration;
  bool attacks = true;
};

// The push follows the playback speed: a force of 160 at speed 0.5 gives 80 along `dir`, and at
// speed 0 nothing.
void PushAlongLeap(Species& s, float force, Push mode = Push::kForce) {
  s.AddForce(s.dir * force * s.anm->speed, mode);
}

// Replaces the vertical speed and keeps the horizontal one: (3, -4, 1) with a speed of 0 becomes
// (3, 0, 1).
void SetRise(Species& s, float speed) { s.body->SetVelocity(Flat(s.body->Velocity()) + kUp * speed); }

Row Jumping(Leap leap) {
  const auto run_up = [=](Species& s) {
    if (s.Gait() != gait::kStand) PushAlongLeap(s, leap.forward);
  };
  const auto carry_on = [=](Species& s) {
    if (s.Gait() == gait::kWalk || s.Gait() == gait::kRun) PushAlongLeap(s, leap.forward, leap.in_air);
  };
  const When starting = In("IdleJumpStart RunJumpStart"), ending = In("IdleJumpEnd RunJumpEnd");
  // In a start state OnJump is set first and the lift begins at 0.4, so the flag is already up
  // when the body leaves the ground. The run-up needs a gait other than kStand, carrying on needs
  // kWalk or kRun, and the landing after a run pushes whatever the gait.
  Chain phases = {
      Row(starting)
          .Play("Step", {1, 2})
          .Cases({Row(After(0.4f)).Do([=](Species& s) { s.AddForce(kUp * leap.up, Push::kVelocityChange); }),
                  Row(Otherwise()).Do([](Species& s) { s.OnJump = true; })})
          .If(Row(In("RunJumpStart")).Do(run_up)),
      Row(ending)
          .Do([](Species& s) {
            SetRise(s, 0);
            s.OnJump = false;
          })
          .Play("Step", {3, 4})
          .If(Row(In("RunJumpEnd")).Do([=](Species& s) { PushAlongLeap(s, leap.forward); })),
      Row(In("JumpIdle")).Do(carry_on),
  };
  if (leap.attacks) {
    phases.push_back(Sounds("JumpAtk", "AtkB", {1}).Play("Bite", {9}).Set(kAttack).Do([=](Species& s) {
      carry_on(s);
      // Keeps the body from sinking during the attack: a vertical speed of -3 becomes 0, and one
      // of 2 stays 2.
      SetRise(s, std::max(s.body->Velocity().y, 0.0f));
    }));
  }
  // These states must match the phases above; a phase whose state is not listed here would never
  // be reached.
  return Row(starting | ending | In(leap.attacks ? "JumpIdle JumpAtk" : "JumpIdle")).Turn().Cases(phases);
}

// `growl` goes with "RunGrowl" and "RunAtk1", `lunge` with the two attacks that bite.
Row Running(float force, std::string_view growl, std::string_view lunge) {
  // The attacks are pushed for part of their play only: RunAtk2 up to 0.9, and IdleAtk3, which
  // starts from a stand, between 0.5 and 0.9.
  return Row(InOrNext("Run") | In("RunGrowl RunAtk1") | (In("RunAtk2") & Before(0.9f)) |
             (In("IdleAtk3") & After(0.5f) & Before(0.9f)))
      .Lean(kRunningLean)
      .Turn()
      .Forward(force)
      .Cases({Sounds("Run", "Step", {4, 12}), Sounds("RunGrowl", growl, {2}).Play("Step", {4, 12}),
              Sounds("RunAtk1", growl, {2}).Play("Step", {4, 12}).Set(kAttack),
              Sounds("RunAtk2 IdleAtk3", lunge, {2}).Play("Step", {4, 12}).Play("Bite", {9}).Set(kAttack)});
}

Row Walking(std::string_view growl) {
  return Row(InOrNext("Walk") | In("WalkGrowl"))
      .Turn()
      .Forward(32)
      .Cases({Sounds("WalkGrowl", growl, {2}).Play("Step", {6, 14}), Sounds("Walk", "Step", {6, 14})});
}

// It backs away in two steps to a cycle.
Row Backing(When when) {
  // Push and turn both lie inside the two windows of the cycle, so between them only the step
  // sounds remain.
  return Row(std::move(when))
      .Play("Step", {6, 13})
      .If(Row(InCycle(0.25f, 0.45f) | InCycle(0.75f, 0.9f)).Forward(-32).If(Row(Otherwise()).Turn()));
}

Chain Sidestepping(std::initializer_list<int> steps) {
  return Strafing(InOrNext("Strafe-"), InOrNext("Strafe+"), 16, steps);
}

// With `steered` the body turns through Species::TurnToHeading instead of the row's own Turn.
Row StandingAttack(std::string_view states, bool steered = false) {
  Row row = Row(In(states)).Set(kAttack);
  return steered ? row.Do(&Species::TurnToHeading) : row.Turn();
}

}  // namespace

// `kind` changes the voice and a few rows, not the forces. Only kRap rests in EatC; the other
// kinds set kReset there.
Chain SmallHunter(SmallKind kind, bool steered) {
  using enum SmallKind;
  const bool dilo = kind == kDilo;
  Chain chain = Joined({
      {
          Stopped("AtkB", 2),
          Jumping({}),
          Walking(dilo ? "AtkA" : "Growl"),
          Running(160, "AtkB", dilo ? "Growl" : "AtkA"),
          Backing(InOrNext("Walk- WalkGrowl-")).If(Sounds("WalkGrowl-", "Growl", {1})),
      },
      Sidestepping({6, 14}),
      {
          Sounds("GroundAtk", "AtkB", {2}).Play("Bite", {4}).Set(kAttack),
          StandingAttack("IdleAtk1 IdleAtk2", steered).Play(dilo ? "AtkA" : "AtkB", {2}).Play("Bite", {9}),
          Row(In("ToSleep")).Set(kAtRest),
          Sounds("Sleep", "Repose", {1}).Set(kAtRest),
          Sounds("EatA", "Food", {1}).Set(kAtRest),
          Sounds("EatB", "Bite", {3}).Set(kAtRest),
          Row(In("EatC")).Set(kind == kRap ? kAtRest : kReset),
          Sounds("IdleC", "Growl", {1}),
          dilo ? Sounds("IdleD", "Growl", {1}) : Sounds("IdleD", "Call", {1, 4, 8}),
          Sounds("IdleE", "Bite", {4, 7, 9}).Set(kReset),
          Sounds("Die-", "AtkA", {1}).Set(kReset | kRises),
      },
  });
  // Running also names IdleAtk3, for its pushed part, so a change to that attack has to look at
  // both rows. kDilo has no standing row for it.
  if (!dilo) chain.push_back(StandingAttack("IdleAtk3", steered).Play(kind == kRap ? "AtkA" : "AtkB", {1}));
  if (kind == kOvi) chain.push_back(Sounds("IdleB", "AtkB", {1}).Play("Bite", {7, 9, 11}));
  return chain;
}

// Its voice has no "AtkB" and no "Repose", so it dies and sleeps quietly.
Chain Comp() {
  return Joined({
      {
          Stopped("AtkB", 2),
          Jumping({.up = 4, .forward = 80}),
          Row(InOrNext("Walk")).Lean(kRunningLean).Turn().Forward(20).Play("Step", {8, 9}),
          Running(80, "Atk", "Atk"),
          Row(InOrNext("Walk-")).Turn().Forward(-16).Play("Step", {8, 9}),
      },
      Sidestepping({8, 9}),
      {
          StandingAttack("IdleAtk3").Play("Atk", {1}),
          Sounds("GroundAtk", "Atk", {2}).Play("Bite", {4}).Set(kAttack),
          StandingAttack("IdleAtk1 IdleAtk2").Play("Atk", {2}).Play("Bite", {9}),
          Row(In("ToSleep EatA")).Set(kAtRest),
          Sounds("Sleep", "Repose", {1}).Set(kAtRest),
          Sounds("EatB", "Bite", {3}).Set(kAtRest),
          Row(In("EatC")).Set(kReset),
          Sounds("IdleB", "Atk", {1}).Set(kReset),
          Sounds("IdleC", "Step", {2}).Set(kAtRest),
          Sounds("IdleD", "Growl", {1}),
          Sounds("IdleE", "Call", {1, 4, 8}),
          Sounds("Die-", "Atk", {1}).Set(kReset | kRises),
      },
  });
}

// No row here sets kAttack: the leap leaves out JumpAtk and there are no standing attacks. The
// running growl is tested with !In("Run"), so it covers RunGrowl and also the passage into Run.
Chain Galli() {
  return Joined({
      {
          Stopped({}, 0),
          Jumping({.in_air = Push::kForce, .attacks = false}),
          Walking("GrowlB"),
          Backing(In("Walk-")),
          Row(InOrNext("Run") | In("RunGrowl"))
              .Lean(kRunningLean)
              .Turn()
              .Forward(160)
              .Play("Step", {4, 12})
              .If(Row(!In("Run")).Play("GrowlB", {2})),
      },
      Sidestepping({6, 14}),
      {
          Sounds("Sleep", "Repose", {1}).Set(kAtRest),
          Sounds("SitGrowl", "GrowlB", {3}).Set(kConstrained),
          Row(In("SitIdle ToSit")).Set(kConstrained),
          Sounds("EatA", "Food", {5, 7}).Set(kReset),
          Sounds("EatB", "Step", {3, 6, 11}).Set(kReset),
          Row(In("EatC")).Set(kReset),
          Sounds("IdleC", "GrowlB", {4}).Play("Bite", {3, 8}),
          Sounds("IdleD", "GrowlA", {1, 4, 8}),
          Sounds("Die-", "GrowlB", {1}).Set(kReset | kRises),
      },
  });
}

}  // namespace world::chains
