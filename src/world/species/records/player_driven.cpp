// The classes that follow the stick and turn the camera.

#include "world/species/records/tables.h"

namespace world::records {
namespace {

using chains::LateStep;

SpeciesRecord LargeBiped(std::string_view name, std::string_view prefix, std::string_view voice, Tuning tuning,
                         int bite_frame, Bends bends, float fall) {
  return {.name = name, .prefix = prefix, .tuning = tuning, .gaze = {65}, .ids = kFourIdles, .voice = voice,
          .chain = chains::LargeBiped({}, bite_frame), .bends = std::move(bends), .fall = fall, .steering = Steering{}};
}

SpeciesRecord Horned(std::string_view name, std::string_view prefix) {
  return {.name = name, .prefix = prefix, .family = kHorned, .body_type = Quad, .tuning = {4, 20, 7.5f, 0.03f},
          .gaze = {55}, .ids = kFourIdles, .ai_ids = kFourIdlesNoSleep, .voice = "Tric",
          .chain = chains::Horned({}, LateStep::kHarmless), .steering = Steering{}};
}

}  // namespace

std::vector<SpeciesRecord> PlayerDriven() {
  constexpr Tuning kHeavy{7, 25, 12, 0.035f}, kLight{5, 25, 12, 0.04f};
  const Bends whole_neck = bends::Neck({"Neck", 3}, -1);
  return {
      LargeBiped("TyrannosaurusMove", "Rex", "Rex", kHeavy, 9, bends::Neck({"Neck", 3, 2}, -1), 500),
      LargeBiped("SpinosaurusMove", "Spino", "Rex", kHeavy, 9, bends::WithRollingHips(whole_neck), 512),
      LargeBiped("SinosauropteryxMove", "Sino", "Bary", kLight, 10, whole_neck, 256),
      LargeBiped("BrannicMove", "Brannic", "Rex", kHeavy, 9, whole_neck, 512),
      LargeBiped("MarlindMove", "Marlind", "Bary", kLight, 10, bends::Neck({"Neck", 3, 1}, -1), 256),
      LargeBiped("CompsognathusMove", "Comp", "Bary", kLight, 10, {}, 512),
      LargeBiped("OrnithomimidsMove", "Ornith", "Bary", kLight, 10, whole_neck, 256),
      Horned("TriceratopsMove", "Tric"),
      Horned("WoollyrhinocerosMove", "Woolly"),
      Horned("MammuthusMove", "Mamm"),
      Horned("MegalocerosMove", "Mega"),
      {.name = "SmilodonMove", .prefix = "Smilo", .family = kHorned, .body_type = LgBiped,
       .tuning = {4, 20, 7.5f, 0.03f}, .gaze = {55}, .ids = kFourIdles, .voice = "Tric", .chain = chains::Horned({}),
       .bends = bends::Neck({"Neck", 4, 3}, 1), .steering = Steering{}},
      {.name = "StegosaurusMove", .prefix = "Steg", .family = kArmoured, .body_type = Quad,
       .tuning = {4, 25, 10, 0.025f}, .gaze = {40}, .ids = kThreeIdles, .ai_ids = kThreeIdlesNoSleep,
       .chain = chains::Armoured({}), .bends = bends::Neck({"Neck", 4, 1}, 1), .steering = Steering{.stick_turn = 1}},
      {.name = "HadrosaursMove", .prefix = "Hadro", .family = kRearing, .body_type = Quad,
       .tuning = {4, 20, 15, 0.03f}, .gaze = {50}, .ids = kRearingIds, .ai_ids = kHadrosaurIds, .voice = "Para",
       .chain = chains::Rearing({}, {.calls = true}), .bends = bends::Neck({"Neck", 4, 1}, -1), .fall = 512,
       .steering = Steering{}, .death_ends_attack = false},
      {.name = "DiplodocusMove", .prefix = "Diplo", .family = kLongNeck, .body_type = Quad,
       .tuning = {8, 10, 8, 0.01f}, .gaze = {40, 0.25f}, .ids = kLongNeckIds, .voice = "Brach",
       .chain = chains::LongNeck({}), .bends = bends::Neck({"Neck", 5}, -1), .fall = 512, .steering = Steering{},
       .death_ends_attack = false},
      {.name = "RaptorMove", .prefix = "Rap", .family = kSmallBiped, .body_type = SmBiped,
       .tuning = {2.5f, 16, 9, 0.075f}, .gaze = {60}, .ids = kFourIdles,
       .chain = chains::SmallHunter(chains::SmallKind::kRap, /*steered=*/true), .bends = bends::Neck({"Neck", 4, 0, 2}, -1),
       .steering = Steering{.yaw_rate = 10, .footsteps = false}},
      {.name = "PterosaursMove", .prefix = "Ptero", .family = kFlyer, .body_type = Flying,
       .tuning = {2.5f, 12, 10, 0.05f}, .gaze = {32}, .ids = kThreeIdles, .voice = "Ptera",
       .chain = chains::Flyer({.takeoff_run = 100, .flight_lift = 20, .fall_cry = "Ptera2"}),
       .bends = bends::Neck({"Neck", 4, 0, 2}, 1), .steering = Steering{}, .reports_ground_each_frame = true},
      {.name = "ArchaeMove", .prefix = "Archae", .family = kFlyer, .body_type = Flying,
       .tuning = {0.8f, 20, 12, 0.05f}, .gaze = {32}, .ids = kThreeIdles, .voice = "Dimo",
       .chain = chains::Flyer({.takeoff_lift = 40, .takeoff_run = 40, .bank = -3, .flight_lift = 20, .sink = 0,
                               .hover_lift = 20, .fall_cry = "Dimo2", .stops_dead = false, .flight_growl_frame = 2}),
       .bends = bends::Neck({"Neck", 4, 0, 1}, 1), .fall = 128, .steering = Steering{.level_drive = true},
       .wind = {50, 25}, .reports_ground_each_frame = true},
      {.name = "RurevezavazoMove", .prefix = "Rureve", .family = kSwimmer, .body_type = None, .tuning = {.ang_t = 0.04f},
       .gaze = kSwimmerGaze, .ids = kSwimmerIds, .voice = "Heli", .chain = chains::Swimmer(/*steered=*/true),
       .bends = bends::DivingRoot(), .fall = 30, .steering = Steering{.footsteps = false}},
  };
}

}  // namespace world::records
