/*
 * Builds the rows for standing, dying, strafing and grazing that the families' chains share, with
 * the states fixed here or passed in as tests.
 */
#include "world/species/chains/rows.h"

namespace world::chains {

// The flags last for the whole of Die, but the cry and the "Die" sound also need Alive(), so they
// end once the creature counts as dead.
Row Stopped(std::string_view cry, int cry_frame, unsigned dying_flags) {
  Row dying = Row(Alive()).Play("Die", {12});
  if (!cry.empty()) dying.Play(cry, {cry_frame});
  return Row(InOrNext("IdleA") | In("Die")).If(Row(In("Die")).Set(dying_flags).If(dying));
}

Row StoppedInStance(std::string_view cry) {
  return Row(InOrNext("Idle1A Idle2A") | In("Die1 Die2"))
      .Cases({Row(In("Die1")).Set(kReset).If(Row(Alive()).Play(cry, {2}).Play("Die", {12})),
              Row(In("Die2")).Set(kReset).If(Row(Alive()).Play(cry, {2}).Play("Die", {10}))});
}

Chain Strafing(When right, When left, float force, std::initializer_list<int> steps) {
  return {Row(std::move(right)).Turn().Right(force).Play("Step", steps),
          Row(std::move(left)).Turn().Right(-force).Play("Step", steps)};
}

Chain Grazing() {
  return {Sounds("EatA", "Chew", {10}), Sounds("EatB", "Chew", {1, 4, 8, 12}), Row(In("EatC")).Set(kReset)};
}

}  // namespace world::chains
