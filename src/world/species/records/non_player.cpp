// The roaming twins of the classes that follow the stick.

#include "world/species/records/tables.h"

namespace world::records {
namespace {

// A roaming class carries the forces of its moves in its chain.
SpeciesRecord Roaming(std::string_view name, SpeciesRecord rows, Chain chain, bool trigger_contact = true) {
  // The rows arrive by value, so a twin's table can be filled in here without touching any other
  // class. No steering is set, and without it Species makes no StickDriver and lets the chain's
  // own turns and pushes move the body.
  rows.name = name;
  rows.chain = std::move(chain);
  // When false, Species::OnTriggerEnter returns before it handles a collision; OnContactStay does
  // not look at this flag.
  rows.trigger_contact = trigger_contact;
  return rows;
}

}  // namespace

std::vector<SpeciesRecord> NonPlayer() {
  SpeciesRecord smilodon = Roaming("SmilodonAI", twin::Smilodon(), chains::Horned({18, 100, 10, 8}), false);
  // This replaces the bends of the twin rows outright, unlike the pterosaurs below, whose neck
  // recipe is kept and wrapped.
  smilodon.bends = bends::Quadruped();
  SpeciesRecord hadrosaurs =
      Roaming("HadrosaursAI", twin::Hadrosaurs(), chains::Rearing({4, 20, 4, 2}, {.calls = true}));
  // The twin rows fill only ai_ids, so the ids for user input must be set here.
  hadrosaurs.ids = kHadrosaurIds;
  SpeciesRecord diplodocus = Roaming("DiplodocusAI", twin::Diplodocus(), chains::LongNeck({5, 10, 5, 2}));
  // OnAfterFrame then leaves the roll as the chain's lean set it and does not draw it back to 0.
  diplodocus.eases_roll = false;
  SpeciesRecord pterosaurs = Roaming("PterosaursAI", twin::Pterosaurs(),
                                     chains::Flyer({.ground = {5, 20, 5, 8},
                                                    .takeoff_run = 20,
                                                    .thrust = 10,
                                                    .climb_thrust = 6,
                                                    .hover_lift = 8,
                                                    .hover_forward = 60,
                                                    .hover_aside = 40,
                                                    .fall_cry = "Ptera2"}));
  pterosaurs.bends = bends::WithBankingRoot(std::move(pterosaurs.bends));
  // The braces copy the named records into the vector, so every change to them has to come before
  // this point.
  return {
      Roaming("TyrannosaurusAI", twin::Tyrannosaurus(), chains::LargeBiped({20, 40, 20, 10}, 9)),
      Roaming("SpinosaurusAI", twin::Spinosaurus(), chains::LargeBiped({4.8f, 12.8f, 4.8f, 2.5f}, 9)),
      Roaming("CompsognathusAI", twin::Compsognathus(), chains::LargeBiped({20, 50, 20, 25}, 10)),
      Roaming("TriceratopsAI", twin::Triceratops(), chains::Horned({18, 50, 10, 8})),
      smilodon,
      Roaming("StegosaurusAI", twin::Stegosaurus(), chains::Armoured({8, 20, 8, 4})),
      hadrosaurs,
      diplodocus,
      pterosaurs,
      Roaming("RurevezavazoAI", twin::Rurevezavazo(), chains::Swimmer(/*steered=*/false), false),
  };
}

}  // namespace world::records
