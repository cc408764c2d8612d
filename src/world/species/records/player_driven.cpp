// The classes that follow the stick and turn the camera.

#include "world/species/records/tables.h"

namespace world::records {
namespace {

using chains::LateStep;

// The stick moves these classes, so their chains have no forces.
SpeciesRecord Driven(std::string_view name, SpeciesRecord rows, Chain chain, Steering steering = {}) {
  // Takes the shared rows by value and adds what belongs to the one class. A row set here
  // overrides the twin's, while a row changed on the result, such as fall or ids, overrides both.
  rows.name = name;
  rows.chain = std::move(chain);
  // Even a default Steering counts as present, and its presence is what makes Species::OnStart
  // create the StickDriver. From then on Species::Act ignores the turns and pushes of the chain.
  rows.steering = steering;
  return rows;
}

// Fall is a plain argument here because the classes differ in it: 500 for the tyrannosaurus, 512
// or 256 for the rest. Support applies it as a downward acceleration, multiplied by Size, while
// nothing holds the creature up.
SpeciesRecord LargeBiped(std::string_view name, SpeciesRecord rows, int bite_frame, float fall) {
  rows.fall = fall;
  return Driven(name, std::move(rows), chains::LargeBiped({}, bite_frame));
}

// Fall is not set, so these classes keep the value that the record starts with.
SpeciesRecord Horned(std::string_view name, SpeciesRecord rows) {
  return Driven(name, std::move(rows), chains::Horned({}, LateStep::kHarmless));
}

}  // namespace

std::vector<SpeciesRecord> PlayerDriven() {
  // One recipe serves several rows below; each call takes its own copy, so the const original
  // stays usable.
  const Bends whole_neck = bends::Neck({"Neck", 3}, -1);
  SpeciesRecord smilodon = Driven("SmilodonMove", twin::Smilodon(), chains::Horned({}));
  // HornedRows gives Quad. The body type goes to GetGroundPos, so this class finds its ground as a
  // large biped while its roaming twin does so as a quadruped.
  smilodon.body_type = LgBiped;
  smilodon.bends = bends::Neck({"Neck", 4, 3}, 1);
  SpeciesRecord hadrosaurs =
      Driven("HadrosaursMove", twin::Hadrosaurs(), chains::Rearing({}, {.calls = true}));
  // GetUserInputs reads ids, which the twin rows leave unset; they fill ai_ids alone.
  hadrosaurs.ids = kRearingIds;
  hadrosaurs.fall = 512;
  SpeciesRecord diplodocus = Driven("DiplodocusMove", twin::Diplodocus(), chains::LongNeck({}));
  diplodocus.fall = 512;
  // Classes with a roaming twin start from the twin's rows, and the rest are built in place. A
  // record written out in full must name its steering itself, since it does not pass through
  // Driven. Where footsteps is false, OnStart fetches no StepController, and a "Step" is played
  // from the voice's own shots even on dry ground.
  return {
      LargeBiped("TyrannosaurusMove", twin::Tyrannosaurus(), 9, 500),
      LargeBiped("SpinosaurusMove", twin::Spinosaurus(), 9, 512),
      LargeBiped("SinosauropteryxMove", LargeBipedRows("Sino", "Bary", kLightBiped, whole_neck), 10, 256),
      LargeBiped("BrannicMove", LargeBipedRows("Brannic", "Rex", kHeavyBiped, whole_neck), 9, 512),
      LargeBiped("MarlindMove",
                 LargeBipedRows("Marlind", "Bary", kLightBiped, bends::Neck({"Neck", 3, 1}, -1)), 10, 256),
      LargeBiped("CompsognathusMove", twin::Compsognathus(), 10, 512),
      LargeBiped("OrnithomimidsMove", LargeBipedRows("Ornith", "Bary", kLightBiped, whole_neck), 10, 256),
      Horned("TriceratopsMove", twin::Triceratops()),
      Horned("WoollyrhinocerosMove", HornedRows("Woolly")),
      Horned("MammuthusMove", HornedRows("Mamm")),
      Horned("MegalocerosMove", HornedRows("Mega")),
      smilodon,
      Driven("StegosaurusMove", twin::Stegosaurus(), chains::Armoured({}), {.stick_turn = 1}),
      hadrosaurs,
      diplodocus,
      {.name = "RaptorMove",
       .prefix = "Rap",
       .family = kSmallBiped,
       .body_type = SmBiped,
       .tuning = {2.5f, 16, 9, 0.075f},
       .gaze = {60},
       .ids = kFourIdles,
       .chain = chains::SmallHunter(chains::SmallKind::kRap, /*steered=*/true),
       .bends = bends::Neck({"Neck", 4, 0, 2}, -1),
       .steering = Steering{.yaw_rate = 10, .footsteps = false}},
      Driven("PterosaursMove", twin::Pterosaurs(),
             chains::Flyer({.takeoff_run = 100, .flight_lift = 20, .fall_cry = "Ptera2"})),
      {.name = "ArchaeMove",
       .prefix = "Archae",
       .family = kFlyer,
       .body_type = Flying,
       .tuning = {0.8f, 20, 12, 0.05f},
       .gaze = {32},
       .ids = kThreeIdles,
       .voice = "Dimo",
       .chain = chains::Flyer({.takeoff_lift = 40,
                               .takeoff_run = 40,
                               .bank = -3,
                               .flight_lift = 20,
                               .sink = 0,
                               .hover_lift = 20,
                               .fall_cry = "Dimo2",
                               .stops_dead = false,
                               .flight_growl_frame = 2}),
       .bends = bends::Neck({"Neck", 4, 0, 1}, 1),
       .fall = 128,
       .steering = Steering{.level_drive = true},
       .wind = {50, 25},
       .reports_ground_each_frame = true},
      Driven("RurevezavazoMove", twin::Rurevezavazo(), chains::Swimmer(/*steered=*/true),
             {.footsteps = false}),
  };
}

}  // namespace world::records
