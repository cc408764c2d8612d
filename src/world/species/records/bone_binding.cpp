// The classes that bend their whole skeleton. They can be the avatar, but never turn the camera.

#include "world/species/records/tables.h"

namespace world::records {
namespace {

using chains::SmallKind;

// Starts from the record that LargeBipedRows makes and replaces its name and chain, so whatever
// that call put in these two fields is lost. The four forces are the same for each class built
// here; tuning, bends and the bite frame differ. Rex passes 9, the others keep 10.
SpeciesRecord LargeBiped(std::string_view name, Tuning tuning, Bends bends, int bite_frame = 10) {
  SpeciesRecord record = LargeBipedRows(name, name, tuning, std::move(bends));
  // Setting the name here does not touch `prefix` or `voice`: their defaults are taken when a
  // record is initialised, not when `name` changes later.
  record.name = name;
  record.chain = chains::LargeBiped({48, 128, 48, 25}, bite_frame);
  return record;
}

// Takes the record by value and hands back the changed one, so it can wrap any of the builders
// below or above, as it does for Rex.
SpeciesRecord Uncontrolled(SpeciesRecord record) {
  record.controlled = false;
  return record;
}

// Fields not named here keep their defaults, and some of these follow other fields: for "Rap" both
// `prefix` and `voice` become "Rap", and `ai_ids` equals `ids`. The body type has to be given,
// since its default is LgBiped. The gaze sets only maxX, which leaves `t` at 0.5 and maxY at 0.
SpeciesRecord SmallBiped(std::string_view name, Tuning tuning, Chain chain, Bends bends) {
  return {.name = name,
          .family = kSmallBiped,
          .body_type = SmBiped,
          .tuning = tuning,
          .gaze = {60},
          .ids = kFourIdles,
          .chain = std::move(chain),
          .bends = std::move(bends)};
}

// Only the walking force varies between the classes, 18 for Tric and 15 for Styra; the other three
// forces are fixed here. No LateStep is passed, so chains::Horned uses its default.
SpeciesRecord Horned(std::string_view name, Tuning tuning, float walk_force) {
  return {.name = name,
          .family = kHorned,
          .body_type = Quad,
          .tuning = tuning,
          .gaze = {55},
          .ids = kFourIdles,
          .chain = chains::Horned({walk_force, 100, 10, 8}),
          .bends = bends::Quadruped()};
}

// Two traits hang on the exact name: "Anky" alone gets the club-tailed chain, and "Steg" alone has
// a spine that follows its tail. Renaming either class without changing the comparison would drop
// its trait with no error. The bends are passed separately and do not affect the chain.
SpeciesRecord Armoured(std::string_view name, float crouch_max, Bends bends) {
  return {.name = name,
          .family = kArmoured,
          .body_type = Quad,
          .tuning = {crouch_max, 25, 10, 0.025f},
          .gaze = {40},
          .ids = kThreeIdles,
          .chain = chains::Armoured({15, 60, 15, 8}, /*club_tailed=*/name == "Anky"),
          .bends = std::move(bends),
          .spine_follows_tail = name == "Steg"};
}

// The traits go straight to the chain. Para sets `calls` and leaves the lean rate at its default;
// Oura and Igua set a lean rate of 0.03 and leave `calls` alone.
SpeciesRecord Rearing(std::string_view name, Tuning tuning, chains::RearingTraits traits, Bends bends) {
  return {.name = name,
          .family = kRearing,
          .body_type = Quad,
          .tuning = tuning,
          .gaze = {50},
          .ids = kRearingIds,
          .chain = chains::Rearing({15, 80, 15, 8}, traits),
          .bends = std::move(bends)};
}

// The chain comes ready-made because the classes differ in more than forces: Arge asks for the
// giant's rows and Brach does not. The gaze lowers `t` from its default 0.5 to 0.25, and the
// easing of the roll, on by default, is switched off.
SpeciesRecord LongNeck(std::string_view name, Tuning tuning, Chain chain, Bends bends) {
  return {.name = name,
          .family = kLongNeck,
          .body_type = Quad,
          .tuning = tuning,
          .gaze = {40, 0.25f},
          .ids = kLongNeckIds,
          .chain = std::move(chain),
          .bends = std::move(bends),
          .eases_roll = false};
}

}  // namespace

// Makes a new vector on each call; AllSpecies calls it once and moves the records into its own
// list, in this order. Families with several similar classes go through the builders above, and
// the rest are written out. The names are string views, so they must refer to text that outlives
// the list, as these literals do. None of the records written out here sets `steering`. What a
// record omits falls back to the defaults of SpeciesRecord: Ptera keeps a fall of 256 and a wind
// of 80 and 40, while Dimo halves the fall to 128.
std::vector<SpeciesRecord> BoneBinding() {
  return {
      LargeBiped("Spino", kHeavyBiped, bends::Spino()),
      Uncontrolled(LargeBiped("Rex", kHeavyBiped, bends::Rex(), 9)),
      LargeBiped("Bary", kLightBiped, bends::LargeBiped()),
      LargeBiped("Carn", {7, 25, 12, 0.04f}, bends::LargeBiped()),
      {.name = "Pachy",
       .family = kDomeHead,
       .tuning = {6, 25, 12, 0.05f},
       .gaze = {65},
       .ids = kThreeIdles,
       .chain = chains::DomeHead(),
       .bends = bends::LargeBiped()},

      SmallBiped("Comp", {0.75f, 16, 9, 0.1f}, chains::Comp(), bends::SmallBiped(9)),
      SmallBiped("Dilo", {2, 16, 9, 0.09f}, chains::SmallHunter(SmallKind::kDilo), bends::SmallBiped(12)),
      SmallBiped("Ovi", {2, 15, 9, 0.09f}, chains::SmallHunter(SmallKind::kOvi), bends::SmallBiped(12)),
      SmallBiped("Rap", {2.5f, 16, 9, 0.075f}, chains::SmallHunter(SmallKind::kRap),
                 bends::SmallBiped(12, /*test_neck=*/true)),
      SmallBiped("Troo", {2.5f, 16, 9, 0.075f}, chains::SmallHunter(SmallKind::kTroo), bends::SmallBiped(12)),
      {.name = "Galli",
       .family = kGalli,
       .body_type = SmBiped,
       .tuning = {3, 16, 9, 0.075f},
       .gaze = {60},
       .ids = kThreeIdles,
       .chain = chains::Galli(),
       .bends = bends::SmallBiped(12)},

      Horned("Tric", {4, 20, 7.5f, 0.03f}, 18),
      Horned("Styra", {2.5f, 25, 7.5f, 0.035f}, 15),
      {.name = "Proto",
       .family = kProto,
       .body_type = Quad,
       .tuning = {2, 20, 15, 0.04f},
       .gaze = {55},
       .ids = kFourIdles,
       .chain = chains::Proto(),
       .bends = bends::Quadruped()},
      Armoured("Anky", 4, bends::ClubTailed()),
      Armoured("Kent", 2.25f, bends::ClubTailed()),
      Armoured("Steg", 4, bends::Quadruped(6)),
      Rearing("Para", {4, 20, 15, 0.03f}, {.calls = true}, bends::Para()),
      Rearing("Oura", {4, 30, 10, 0.03f}, {.lean_rate = 0.03f}, bends::Oura()),
      Rearing("Igua", {4, 30, 15, 0.03f}, {.lean_rate = 0.03f}, bends::Igua()),
      LongNeck("Brach", {8, 10, 8, 0.01f}, chains::LongNeck({15, 30, 15, 5}), bends::Brach()),
      LongNeck("Arge", {8, 16, 8, 0.01f}, chains::LongNeck({15, 30, 15, 10}, /*giant=*/true), bends::Arge()),
      {.name = "Dime",
       .family = kSailBack,
       .body_type = Convex,
       .tuning = {2, 30, 15, 0.04f},
       .gaze = {48},
       .ids = kThreeIdles,
       .chain = chains::SailBack(),
       .bends = bends::Dime(),
       .eases_roll = false},

      {.name = "Ptera",
       .family = kFlyer,
       .body_type = Flying,
       .tuning = {2.5f, 12, 10, 0.05f},
       .gaze = {32},
       .ids = kThreeIdles,
       .chain = chains::Flyer({.ground = {10, 100, 5, 8},
                               .takeoff_run = 100,
                               .thrust = 50,
                               .climb_thrust = 30,
                               .hover_forward = 60,
                               .hover_aside = 40,
                               .fall_cry = "Ptera2",
                               .runs_on_touchdown = true}),
       .bends = bends::Ptera()},
      {.name = "Dimo",
       .family = kFlyer,
       .body_type = Flying,
       .tuning = {0.8f, 20, 12, 0.05f},
       .gaze = {64},
       .ids = kThreeIdles,
       .chain = chains::Flyer({.ground = {10, 40, 5, 8},
                               .takeoff_run = 40,
                               .bank = -3,
                               .thrust = 30,
                               .climb_thrust = 20,
                               .sink = 32,
                               .hover_lift = 20,
                               .hover_forward = 40,
                               .hover_aside = 40,
                               .fall_cry = "Dimo2",
                               .stops_dead = false,
                               .runs_on_touchdown = true,
                               .flight_growl_frame = 2}),
       .bends = bends::Dimo(),
       .fall = 128,
       .wind = {50, 25}},
      {.name = "Quet",
       .family = kFlyer,
       .body_type = Flying,
       .tuning = {4, 15, 6, 0.03f},
       .gaze = {32},
       .ids = kThreeIdles,
       .chain = chains::Flyer({.ground = {20, 100, 15, 16},
                               .takeoff_run = 100,
                               .thrust = 60,
                               .climb_thrust = 40,
                               .hover_forward = 60,
                               .hover_aside = 60,
                               .fall_cry = "Quet2",
                               .runs_on_touchdown = true,
                               .flight_growl_frame = 2,
                               .clatters = true}),
       .bends = bends::Quet(),
       .wind = {100, 50}},

      {.name = "Heli",
       .family = kSwimmer,
       .body_type = None,
       .tuning = {.ang_t = 0.04f},
       .gaze = kSwimmerGaze,
       .ids = kSwimmerIds,
       .chain = chains::Swimmer(/*steered=*/false),
       .bends = bends::Heli(),
       .fall = 30,
       .sidestep = -platform::kRight},
  };
}

}  // namespace world::records
