/*
 * Builds the animation chains of the four-footed families: lists of rows that pair a test on the
 * animation state with pushes, turns, flags and sounds keyed to frames. The small builders at the
 * top make rows that several families share, and Joined strings the groups into one chain. Horned,
 * Armoured, Rearing and LongNeck take their forces from the caller, while Proto and SailBack carry
 * their own.
 */
#include "world/species/chains/rows.h"
#include "world/species/species.h"

namespace world::chains {
namespace {

using namespace platform;

constexpr Leaning kRunningLean{10, 0.1f};
constexpr float kSwingDegrees = 5;  // in each step of a tail swing

// Meant for Cases, with the catch-all last. It has no state test of its own, so the enclosing row
// must limit the states: Horned lets in Step1, for one, which then gets a single step on frame 9.
Chain WalkingSounds() {
  return {Sounds("WalkGrowl", "Growl", {1}).Play("Step", {6, 13}), Sounds("Walk", "Step", {6, 13}),
          Row(Otherwise()).Play("Step", {9})};
}

// `force` comes in as a positive size and is negated here, so 10 pushes with -10 along the forward
// axis.
Row Backing(std::string_view states, float force) {
  return Row(In(states)).Turn().Forward(-force).Play("Step", {9});
}

Chain Resting() {
  return {Row(In("ToSit SitIdle")).Set(kConstrained), Sounds("Sleep", "Repose", {2}).Set(kAtRest)};
}

Row SitGrowl() { return Sounds("SitGrowl", "Growl", {2}).Set(kConstrained); }
Row GettingUp() { return Sounds("Die1- Die2-", "Growl", {3}).Set(kRises); }

// The second charge ends in a skid.
Chain ChargingSounds() {
  // The Run row stands first, so a state already passing into Run steps like a run and sets no
  // attack flag. The catch-all serves the attacks that remain, such as RunAtk1 and Horned's
  // StepAtk1.
  return {Row(InOrNext("Run")).Play("Step", {3, 6}), Sounds("RunGrowl", "Growl", {2}).Play("Step", {3, 6}),
          Sounds("RunAtk2", "Growl", {2}).Play("Slip", {6}).Set(kAttack),
          Row(Otherwise()).Play("Growl", {2}).Play("Step", {3, 6}).Set(kAttack)};
}

// RunAtk2 counts only up to 0.5 of its play; after that, the rows built on this test no longer
// lean, turn or push.
When Charging() { return InOrNext("Run") | In("RunGrowl RunAtk1") | (In("RunAtk2") & Before(0.5f)); }

// kTailAttack holds for the whole swing, but kAttack and the turning stop at 0.9. The sign of
// `degrees` gives the way round: AtkB- passes -5 and AtkB+ passes 5, so ten steps turn the body by
// 50 degrees.
Row TailSwing(std::string_view state, float degrees) {
  const auto swing = [degrees](Species& s) {
    s.object().Turn(Euler(0, degrees, 0));
    // Comes after the turn, so that the animator gets the new heading and not the one from before
    // it.
    s.anm->SetFloat(param::kTurn, s.Yaw());
  };
  return Sounds(state, "Hit", {8, 10})
      .Play("Sniff", {3})
      .Play("Growl", {2})
      .Set(kTailAttack)
      .If(Row(Before(0.9f)).Set(kAttack).Do(swing));
}

}  // namespace

// `late_step` settles what a step attack does once its push is over. With kStrikes the charging
// sounds and kAttack go on to the end of the state; otherwise they stop with the push at 0.3.
// Leaning and turning go on either way.
Chain Horned(Forces forces, LateStep late_step) {
  const When step_attack = In("StepAtk1 StepAtk2");
  // In a charge step_attack is false, so `spent` stays false and the push lasts as long as the
  // row. StepAtk1 at 0.2 is pushed; at 0.4 it is spent.
  const When spent = step_attack & !Before(0.3f);
  return Joined({
      {
          StoppedInStance("Growl"),
          Row(In("Walk WalkGrowl Step1 Step2 ToEatA ToEatC ToIdle2C"))
              .Turn()
              .Forward(forces.walk)
              .Cases(WalkingSounds()),
          Row(Charging() | step_attack)
              .Lean(kRunningLean)
              .Turn()
              .If(Row(!spent).Forward(forces.run))
              .If(Row(late_step == LateStep::kStrikes ? Otherwise() : !spent).Cases(ChargingSounds())),
          Backing("Step1- Step2- ToSit1 ToIdle1C ToIdle1D", forces.back),
      },
      Strafing(In("Strafe1- Strafe2+"), In("Strafe1+ Strafe2-"), forces.strafe, {5, 12}),
      Grazing(),
      Resting(),
      {
          SitGrowl(),
          Sounds("Idle1B Idle2B", "Growl", {2}).Play("Slip", {3}),
          Sounds("Idle1C", "Growl", {2}).Play("Step", {5, 6}).Play("Sniff", {9}),
          Sounds("Idle1D", "Sniff", {1}).Play("Growl", {4}).Play("Step", {9, 11}),
          Sounds("Idle2C", "Sniff", {1}).Set(kReset),
          Sounds("IdleAtk1 IdleAtk2", "Growl", {2}).Play("Step", {5, 6}).Set(kAttack),
          GettingUp(),
      },
  });
}

// One stance and fixed forces. Dying sets kAtRest instead of the default kReset, and IdleB rests
// and sniffs only while Grounded() holds. The backward growl is nested in its row, so it adds to
// the steps on 4 and 11 and doesn't replace them.
Chain Proto() {
  return Joined({
      {
          Stopped("Growl", 2, kAtRest),
          Row(In("Walk WalkGrowl")).Turn().Forward(15).Cases(WalkingSounds()),
          Row(Charging()).Lean(kRunningLean).Turn().Forward(80).Cases(ChargingSounds()),
          Row(In("Walk- WalkGrowl-"))
              .Turn()
              .Forward(-15)
              .Play("Step", {4, 11})
              .If(Sounds("WalkGrowl-", "Growl", {1})),
      },
      Strafing(InOrNext("Strafe-"), InOrNext("Strafe+"), 8, {5, 12}),
      Grazing(),
      Resting(),
      {
          Row(In("ToSit-")).Set(kConstrained),
          SitGrowl(),
          Row(In("IdleB") & Grounded()).Set(kAtRest).Play("Sniff", {2, 5, 8}),
          Sounds("IdleC", "Growl", {2}).Play("Step", {5, 6}).Play("Sniff", {9}),
          Sounds("IdleD", "Growl", {2}).Play("Slip", {3}),
          Sounds("IdleE", "Sniff", {1}).Play("Growl", {4}).Play("Step", {9, 11}),
          Sounds("IdleAtk", "Growl", {2}).Play("Step", {5, 6}).Set(kAttack),
          Sounds("Die-", "Growl", {3}).Set(kConstrained | kRises),
      },
  });
}

Chain Armoured(Forces forces, bool club_tailed) {
  // With a club tail, Step1 and Step2 lose their turn and push after 0.8 while their sounds go on.
  // For the others the test always holds.
  const When striding = club_tailed ? !(In("Step1 Step2") & After(0.8f)) : Otherwise();
  Row threat = Sounds("AtkGrowl", "Growl", {2}).Set(kTailAttack);
  // The setters change `threat` in place. AtkGrowl becomes a blow only with a club tail; without
  // one it sets kTailAttack alone.
  if (club_tailed) threat.Set(kAttack).Play("Hit", {7});
  return Joined({
      {
          StoppedInStance("Growl"),
          Row(In("Walk WalkGrowl ToIdle2C ToEatA") | InOrNext("Step1 Step2") | (In("ToEatC") & Before(0.9f)))
              .If(Row(striding).Turn().Forward(forces.walk))
              .Cases(WalkingSounds()),
          Row(InOrNext("Run") | In("RunGrowl"))
              .Lean(kRunningLean)
              .Turn()
              .Forward(forces.run)
              .Play("Step", {3, 9})
              .If(Row(!InOrNext("Run")).Play("Growl", {2})),
          Backing("Step1- Step2- ToIdle1C ToSit1", forces.back),
      },
      Strafing(InOrNext("Strafe1- Strafe2+"), InOrNext("Strafe1+ Strafe2-"), forces.strafe, {5, 12}),
      {
          Row(In("AtkIdle")).Set(kTailAttack),
          Sounds("AtkA", "Growl", {2}).Play("Sniff", {3}).Set(kTailAttack | kAttack),
          threat,
          TailSwing("AtkB-", -kSwingDegrees),
          TailSwing("AtkB+", kSwingDegrees),
      },
      Grazing(),
      Resting(),
      {
          SitGrowl().Play("Step", {8}),
          Sounds("Idle1B Idle1C Idle2B", "Growl", {2}),
          Sounds("Idle2C", "Sniff", {1}).Set(kReset),
          GettingUp(),
      },
  });
}

Chain Rearing(Forces forces, RearingTraits traits) {
  // `calls` picks the voice of Idle1C, Idle2C and Rise1Growl; Rise2Growl growls either way. It
  // also decides whether ToRise1- and ToRise2- set kReset.
  const std::string_view call = traits.calls ? "Call" : "Growl";
  return Joined({
      {
          StoppedInStance("Growl"),
          Row(In("Walk WalkGrowl Step1 Step2 ToEatA ToEatC ToIdle1D"))
              .Turn()
              .Forward(forces.walk)
              .Cases(WalkingSounds()),
          Row(InOrNext("Run") | In("RunGrowl"))
              .Lean({10, traits.lean_rate})
              .Turn()
              .Forward(forces.run)
              .Play("Step", {5, 12})
              .If(Sounds("RunGrowl", "Growl", {2})),
          Backing("Step1- Step2- ToSit1", forces.back),
      },
      Strafing(In("Strafe1+ Strafe2+"), In("Strafe1- Strafe2-"), forces.strafe, {5, 12}),
      Grazing(),
      Resting(),
      {
          SitGrowl(),
          Sounds("Idle1B Idle2B", "Growl", {2}),
          Sounds("Idle1C", call, {1}),
          Sounds("Idle1D", "Sniff", {1}).Set(kReset),
          Sounds("Idle2C", call, {2}),
          Sounds("ToRise1 ToRise2", "Sniff", {3}).Play("Growl", {1}).Set(kReset),
          Sounds("ToRise1- ToRise2-", "Hit", {7}).Set(traits.calls ? unsigned{kReset} : 0),
          Sounds("Rise1Growl", call, {1}).Set(kReset),
          Sounds("Rise2Growl", "Growl", {1}).Set(kReset),
          Row(In("Rise1Idle Rise2Idle")).Set(kReset),
          GettingUp(),
      },
  });
}

Chain LongNeck(Forces forces, bool giant) {
  // A negative force walks backwards, as the call with -forces.back does.
  const auto gait = [](When when, float force, Push mode = Push::kForce) {
    return Row(std::move(when)).Turn().Forward(force, mode).Play("Step", {5, 12});
  };
  // A giant is pushed by acceleration, and only once Walk is the current state. The others are
  // pushed by force, and already while Walk is the next one.
  const Row walking = giant ? gait(In("Walk WalkGrowl"), forces.walk, Push::kAcceleration)
                            : gait(InOrNext("Walk") | In("WalkGrowl"), forces.walk);
  const unsigned seated = giant ? kAtRest : kConstrained;
  return Joined({
      {
          Stopped("Growl", 3),
          Row(walking).If(Sounds("WalkGrowl", "Growl", {1})),
          gait(InOrNext("Run") | In("RunGrowl"), forces.run).If(Sounds("RunGrowl", "Growl", {2})),
          gait(InOrNext("Walk-") | In("WalkGrowl-"), -forces.back).If(Sounds("WalkGrowl-", "Growl", {4})),
      },
      Strafing(InOrNext("Strafe-"), InOrNext("Strafe+"), forces.strafe, {5, 12}),
      {
          Sounds("EatA", "Chew", {10}),
          Row(In("EatB")).Set(kReset),
          Sounds("EatC", "Chew", {1, 4, 8, 12}).Set(kReset),
          Row(In("ToSit ToSit- SitIdle")).Set(seated),
          (giant ? Sounds("Sleep", "Repose", {1}) : Sounds("Sleep ToSleep", "Repose", {2})).Set(kAtRest),
          Sounds("SitGrowl", "Growl", {giant ? 2 : 7}).Set(seated),
          Sounds("IdleB", "Growl", {2}),
          Row(In("RiseIdle")).Set(kReset),
          Sounds("RiseGrowl", "Growl", {2}).Set(kReset),
          Sounds("ToRise", "Growl", {5}).Set(kReset),
          Sounds("ToRise-", "Growl", {1}).Play("Hit", {4}).Set(kReset),
          Sounds("Die-", "Growl", {3}).Set(kRises),
      },
  });
}

Chain SailBack() {
  // The walking row tests this list twice: Next starts the push while a step is still coming, and
  // Before ends it at 0.7. Step1 at 0.75 is pushed only if Walk or another listed state follows.
  constexpr std::string_view kSteps = "Step1 Step2 StepAtk1 StepAtk2 ToIdle1C";
  const auto snap = [](When when) {
    return Row(std::move(when)).Set(kAttack).Play("Atk", {2}).Play("Bite", {4});
  };
  return Joined({
      {
          Row(Next("Idle1A Idle2A") | In("Die1 Die2"))
              .If(Row(In("Die1 Die2")).Set(kReset).If(Row(Alive()).Play("Atk", {1}).Play("Die", {12}))),
          Row(InOrNext("Walk") | In("WalkGrowl") | (In(kSteps) & Before(0.7f)) | Next(kSteps))
              .Turn()
              .Forward(18)
              .Cases({Sounds("WalkGrowl", "Growl", {2}).Play("Step", {6, 13}),
                      Sounds("Walk", "Step", {6, 13}), snap(InOrNext("StepAtk1 StepAtk2")),
                      Row(Otherwise()).Play("Step", {8})}),
          Row(InOrNext("Run WalkAtk") | In("RunGrowl"))
              .Turn()
              .Forward(60)
              .Cases({snap(In("WalkAtk")), Sounds("RunGrowl", "Growl", {2}).Play("Step", {6, 13}),
                      Sounds("Run", "Step", {6, 13}), Row(Otherwise()).Play("Step", {8})}),
          Row(InOrNext("Step1- Step2- ToSleep2 ToIdle2C ToEatA ToEatC"))
              .Turn()
              .Forward(-15)
              .Play("Step", {8}),
      },
      Strafing(In("Strafe1- Strafe2+"), In("Strafe1+ Strafe2-"), 8, {6, 13}),
      {
          Sounds("EatA", "Food", {4}).Set(kAtRest),
          Row(In("EatB EatC")).Set(kAtRest),
          Sounds("Sleep", "Repose", {2}).Set(kAtRest),
          Row(In("ToSleep1")).Set(kReset),
          Sounds("ToSleep-", "Sniff", {2}).Set(kConstrained),
          Sounds("Idle1B Idle2B", "Growl", {1}),
          Sounds("Idle1C", "Sniff", {4, 7, 10}),
          Sounds("Idle2C", "Sniff", {1}).Set(kReset),
          Sounds("Die1- Die2-", "Growl", {3}).Set(kConstrained | kRises),
      },
  });
}

}  // namespace world::chains
