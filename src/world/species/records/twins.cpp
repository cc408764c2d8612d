// The rows that the two classes of an animal share, and those of the families they belong to.

#include "world/species/records/tables.h"

namespace world::records {

// Family, body type and ai_ids are not set here and keep the record's defaults. The prefix and the
// voice are separate keys: the first is cut from the names of animator states, the second is
// looked up by VoiceOf, so several animals can share one voice.
SpeciesRecord LargeBipedRows(std::string_view prefix, std::string_view voice, Tuning tuning, Bends bends) {
  return {.prefix = prefix,
          .tuning = tuning,
          .gaze = {65},
          .ids = kFourIdles,
          .voice = voice,
          .bends = std::move(bends)};
}

// Two sets of idles are given: ids for user input and ai_ids for roaming. They differ in the
// seventh place alone, where 0 instead of 7 leaves out sleep.
SpeciesRecord HornedRows(std::string_view prefix) {
  return {.prefix = prefix,
          .family = kHorned,
          .body_type = Quad,
          .tuning = {4, 20, 7.5f, 0.03f},
          .gaze = {55},
          .ids = kFourIdles,
          .ai_ids = kFourIdlesNoSleep,
          .voice = "Tric"};
}

namespace twin {

SpeciesRecord Tyrannosaurus() {
  return LargeBipedRows("Rex", "Rex", kHeavyBiped, bends::Neck({"Neck", 3, 2}, -1));
}

SpeciesRecord Spinosaurus() {
  // The neck recipe is built first and then wrapped, so the rolling hips come on top of it.
  return LargeBipedRows("Spino", "Rex", kHeavyBiped, bends::WithRollingHips(bends::Neck({"Neck", 3}, -1)));
}

// With no bends given, the default empty recipe stands.
SpeciesRecord Compsognathus() { return LargeBipedRows("Comp", "Bary", kLightBiped); }

SpeciesRecord Triceratops() { return HornedRows("Tric"); }

SpeciesRecord Smilodon() {
  SpeciesRecord rows = HornedRows("Smilo");
  // Copies the full set over kFourIdlesNoSleep, so the seventh place is 7 again instead of 0.
  rows.ai_ids = rows.ids;  // it sleeps when it roams too
  return rows;
}

SpeciesRecord Stegosaurus() {
  // The shorter lists hold three idles and a 0 in the fourth place; the ids after it move down by
  // one, so eating is 4 here and not 5.
  return {.prefix = "Steg",
          .family = kArmoured,
          .body_type = Quad,
          .tuning = {4, 25, 10, 0.025f},
          .gaze = {40},
          .ids = kThreeIdles,
          .ai_ids = kThreeIdlesNoSleep,
          .bends = bends::Neck({"Neck", 4, 1}, 1)};
}

SpeciesRecord Hadrosaurs() {
  // Only ai_ids is filled, because the roaming and the driven class each set their own ids.
  return {.prefix = "Hadro",
          .family = kRearing,
          .body_type = Quad,
          .tuning = {4, 20, 15, 0.03f},
          .gaze = {50},
          .ai_ids = kHadrosaurIds,
          .voice = "Para",
          .bends = bends::Neck({"Neck", 4, 1}, -1),
          .death_ends_attack = false};
}

// Since death_ends_attack is false, Species::HandOver leaves the attack parameter of a dead animal
// as it was and sets only its move and its idle.
SpeciesRecord Diplodocus() {
  return {.prefix = "Diplo",
          .family = kLongNeck,
          .body_type = Quad,
          .tuning = {8, 10, 8, 0.01f},
          .gaze = {40, 0.25f},
          .ids = kLongNeckIds,
          .voice = "Brach",
          .bends = bends::Neck({"Neck", 5}, -1),
          .death_ends_attack = false};
}

// With reports_ground_each_frame, OnAfterFrame writes the ground flag to the animator right after
// it has looked for the ground, in addition to the report that SupportFlyer makes in each physics
// step.
SpeciesRecord Pterosaurs() {
  return {.prefix = "Ptero",
          .family = kFlyer,
          .body_type = Flying,
          .tuning = {2.5f, 12, 10, 0.05f},
          .gaze = {32},
          .ids = kThreeIdles,
          .voice = "Ptera",
          .bends = bends::Neck({"Neck", 4, 0, 2}, 1),
          .reports_ground_each_frame = true};
}

// Only ang_t is tuned, since Species::OnStart does not read the other three values for a swimmer.
// Fall acts only while it is out of the water and off the ground.
SpeciesRecord Rurevezavazo() {
  return {.prefix = "Rureve",
          .family = kSwimmer,
          .body_type = None,
          .tuning = {.ang_t = 0.04f},
          .gaze = kSwimmerGaze,
          .ids = kSwimmerIds,
          .voice = "Heli",
          .bends = bends::DivingRoot(),
          .fall = 30};
}

}  // namespace twin
}  // namespace world::records
