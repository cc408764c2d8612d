// The roaming twins of the classes that follow the stick.

#include "world/species/records/tables.h"

namespace world::records {

std::vector<SpeciesRecord> NonPlayer() {
  return {
      {.name = "TyrannosaurusAI", .prefix = "Rex", .tuning = {7, 25, 12, 0.035f}, .gaze = {65}, .ids = kFourIdles,
       .chain = chains::LargeBiped({20, 40, 20, 10}, 9), .bends = bends::Neck({"Neck", 3, 2}, -1), .trigger_contact = true},
      {.name = "SpinosaurusAI", .prefix = "Spino", .tuning = {7, 25, 12, 0.035f}, .gaze = {65}, .ids = kFourIdles,
       .voice = "Rex", .chain = chains::LargeBiped({4.8f, 12.8f, 4.8f, 2.5f}, 9),
       .bends = bends::WithRollingHips(bends::Neck({"Neck", 3}, -1)), .trigger_contact = true},
      {.name = "CompsognathusAI", .prefix = "Comp", .tuning = {5, 25, 12, 0.04f}, .gaze = {65}, .ids = kFourIdles,
       .voice = "Bary", .chain = chains::LargeBiped({20, 50, 20, 25}, 10), .trigger_contact = true},
      {.name = "TriceratopsAI", .prefix = "Tric", .family = kHorned, .body_type = Quad, .tuning = {4, 20, 7.5f, 0.03f},
       .gaze = {55}, .ids = kFourIdles, .ai_ids = kFourIdlesNoSleep, .chain = chains::Horned({18, 50, 10, 8}),
       .trigger_contact = true},
      {.name = "SmilodonAI", .prefix = "Smilo", .family = kHorned, .body_type = Quad, .tuning = {4, 20, 7.5f, 0.03f},
       .gaze = {55}, .ids = kFourIdles, .voice = "Tric", .chain = chains::Horned({18, 100, 10, 8}),
       .bends = bends::Quadruped()},
      {.name = "StegosaurusAI", .prefix = "Steg", .family = kArmoured, .body_type = Quad, .tuning = {4, 25, 10, 0.025f},
       .gaze = {40}, .ids = kThreeIdles, .ai_ids = kThreeIdlesNoSleep, .chain = chains::Armoured({8, 20, 8, 4}),
       .bends = bends::Neck({"Neck", 4, 1}, 1), .trigger_contact = true},
      {.name = "HadrosaursAI", .prefix = "Hadro", .family = kRearing, .body_type = Quad, .tuning = {4, 20, 15, 0.03f},
       .gaze = {50}, .ids = kHadrosaurIds, .voice = "Para",
       .chain = chains::Rearing({4, 20, 4, 2}, {.calls = true}), .bends = bends::Neck({"Neck", 4, 1}, -1),
       .trigger_contact = true, .death_ends_attack = false},
      {.name = "DiplodocusAI", .prefix = "Diplo", .family = kLongNeck, .body_type = Quad, .tuning = {8, 10, 8, 0.01f},
       .gaze = {40, 0.25f}, .ids = kLongNeckIds, .voice = "Brach", .chain = chains::LongNeck({5, 10, 5, 2}),
       .bends = bends::Neck({"Neck", 5}, -1), .trigger_contact = true, .eases_roll = false, .death_ends_attack = false},
      {.name = "PterosaursAI", .prefix = "Ptero", .family = kFlyer, .body_type = Flying, .tuning = {2.5f, 12, 10, 0.05f},
       .gaze = {32}, .ids = kThreeIdles, .voice = "Ptera",
       .chain = chains::Flyer({.ground = {5, 20, 5, 8}, .takeoff_run = 20, .thrust = 10, .climb_thrust = 6,
                               .hover_lift = 8, .hover_forward = 60, .hover_aside = 40, .fall_cry = "Ptera2"}),
       .bends = bends::WithBankingRoot(bends::Neck({"Neck", 4, 0, 2}, 1)), .trigger_contact = true,
       .reports_ground_each_frame = true},
      {.name = "RurevezavazoAI", .prefix = "Rureve", .family = kSwimmer, .body_type = None, .tuning = {.ang_t = 0.04f},
       .gaze = kSwimmerGaze, .ids = kSwimmerIds, .voice = "Heli", .chain = chains::Swimmer(/*steered=*/false),
       .bends = bends::DivingRoot(), .fall = 30},
  };
}

}  // namespace world::records
