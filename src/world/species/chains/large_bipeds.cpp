/*
 * Says in which animation states two families of creatures push, turn, attack, rest and make
 * sounds. Each function joins lists of rows into one chain, in which a row hides the later ones
 * for as long as it holds, and some states are split between rows by their time. Rows gather
 * states that share a push, and their cases add what is particular to one.
 */
#include "world/species/chains/rows.h"

namespace world::chains {

Chain LargeBiped(Forces forces, int bite_frame) {
  // A step pushes in its first half only: at a t of 0.3 it falls to the walking row, and at 0.7 to
  // the row before that, which has no push.
  const When stepping = In("Step1+ Step2+ ToIdle1C ToIdle2B ToIdle2D ToEatA ToEatC");
  const When step_attack = In("StepAtk1 StepAtk2");
  // ToSleep2 steps back before 0.8 and rests after it, so the stepping row has to come first. The
  // run leans by 5 times spineX up to the default 20 degrees, which a spineX of 4 reaches.
  // Otherwise must stay last among the cases, since it holds for all.
  return Joined({
      {
          StoppedInStance("Atk"),
          Row((stepping | step_attack) & After(0.5f)).Play("Step", {9}),
          Row(In("Walk WalkGrowl") | (stepping & Before(0.5f)))
              .Turn()
              .Forward(forces.walk)
              .Cases({Sounds("WalkGrowl", "Growl", {1}).Play("Step", {6, 13}),
                      Sounds("Walk", "Step", {6, 13}), Row(Otherwise()).Play("Step", {8, 12})}),
          Row(In("Run RunGrowl WalkAtk1 WalkAtk2") | (step_attack & Before(0.6f)))
              .Lean({5, 0.05f})
              .Turn()
              .Forward(forces.run)
              .Cases({Sounds("RunGrowl", "Growl", {1}).Play("Step", {6, 13}), Sounds("Run", "Step", {6, 13}),
                      Row(step_attack).Set(kAttack).Play("Atk", {2}).Play("Bite", {5}),
                      Row(Otherwise())
                          .Set(kAttack)
                          .Play("Atk", {2})
                          .Play("Step", {6, 13})
                          .Play("Bite", {bite_frame})}),
          Row(In("Step1- Step2- ToSleep2") & Before(0.8f)).Turn().Forward(-forces.back).Play("Step", {12}),
      },
      Strafing(In("Strafe1- Strafe2+"), In("Strafe1+ Strafe2-"), forces.strafe, {6, 13}),
      {
          Row(In("IdleAtk1 IdleAtk2"))
              .Set(kAttack)
              .Turn()
              .Play("Atk", {1})
              .Play("Step", {3})
              .Play("Bite", {6}),
          Row(In("EatA")).Set(kAtRest).Play("Food", {4}).Play("Bite", {5}),
          Row(In("EatB EatC ToSleep1 ToSleep2")).Set(kAtRest),
          Sounds("Sleep", "Repose", {2}).Set(kAtRest),
          Sounds("ToIdle2A", "Sniff", {1}),
          Sounds("Idle1B Idle2C", "Growl", {2}),
          Sounds("Idle1C", "Sniff", {4, 7, 10}),
          Sounds("Idle2B", "Bite", {4, 6, 8}).Set(kReset),
          Sounds("Idle2D", "Atk", {2}).Set(kReset),
          Sounds("Die1- Die2-", "Growl", {3}).Set(kConstrained | kRises),
      },
  });
}

Chain DomeHead() {
  // Between Walk and Run the walking row wins both ways, as it comes first and also looks at the
  // next state: the force falls to 48 when the blend to Walk begins, and rises to 128 only once
  // Run is current.
  return Joined({
      {
          Stopped("Atk", 1),
          Row(InOrNext("Walk") | In("WalkGrowl"))
              .Turn()
              .Forward(48)
              .Play("Step", {6, 13})
              .If(Sounds("WalkGrowl", "Growl", {1})),
          Row(InOrNext("Run") | In("RunGrowl") | (In("RunAtk") & Before(0.6f)))
              .Lean({10, 0.05f, 30})
              .Turn()
              .Forward(128)
              .Play("Step", {4, 12})
              .Cases({Sounds("RunGrowl", "Growl", {1}), Sounds("RunAtk", "Atk", {3}).Set(kAttack)}),
          Row(InOrNext("Walk-") | In("WalkGrowl-"))
              .Turn()
              .Forward(-40)
              .Play("Step", {4, 12})
              .If(Sounds("WalkGrowl-", "Growl", {1})),
      },
      Strafing(InOrNext("Strafe-"), InOrNext("Strafe+"), 20, {4, 10}),
      Grazing(),
      {
          Row(In("IdleAtk")).Set(kAttack).Turn().Play("Atk", {2}).Play("Step", {3}),
          Row(In("ToSleep")).Set(kAtRest),
          Sounds("Sleep", "Repose", {2}).Set(kAtRest),
          Sounds("ToSleep-", "Sniff", {1}).Set(kConstrained),
          Sounds("IdleB IdleD", "Growl", {2}),
          Sounds("IdleC", "Sniff", {1}).Set(kReset),
          Sounds("Die-", "Growl", {3}).Set(kConstrained | kRises),
      },
  });
}

}  // namespace world::chains
