/*
 * Builds the one chain of the swimmers, in which only a class that is not steered turns and flops
 * along the ground.
 */
#include "world/species/chains/rows.h"
#include "world/species/species.h"

namespace world::chains {
namespace {

constexpr float kFastestFlop = 8;  // for each unit of Size

void Flop(Species& s) {
  // Caps the speed by size: at a Size of 0.5 there is no further push from a speed of 4 upwards.
  if (glm::length(s.body->Velocity()) >= kFastestFlop * s.Size) return;
  s.AddForce(s.object().Forward() * s.anm->speed, platform::Push::kVelocityChange);
}

}  // namespace

Chain Swimmer(bool steered) {
  Row stranded = Sounds("OnGround", "Swim", {5, 10});
  if (!steered) stranded.Turn().Do(Flop);
  return {
      Row(In("Die DieOnGround")).Set(kReset).If(Row(Alive()).Play("Die", {2})),
      Row(InOrNext("Swim Swim- SwimFast")).Play("Swim", {Cue::kEveryFrame}),
      Sounds("SwimAtk", "Bite", {3, 8}).Play("Swim", {Cue::kEveryFrame}).Set(kAttack),
      Sounds("SwimFastAtk", "Bite", {8}).Play("Swim", {Cue::kEveryFrame}).Set(kAttack),
      stranded,
      Sounds("Eat", "Food", {2}).Set(kAtRest),
      Row(In("Die-")).Set(kRises),
  };
}

}  // namespace world::chains
