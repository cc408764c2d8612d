#include "scenes/walk/creatures/breed.h"

#include <map>

#include "platform/scene/memo.h"
#include "world/species/species.h"

namespace scenes {
namespace {

using world::Family;

constexpr bool kPlants = true, kMeat = false;

// The avatar's first blows deal 10 each, and it has 100 health.
constexpr Might kTiny{10, 2, 5, 2};
constexpr Might kSmall{20, 4, 12, 4};
constexpr Might kMedium{40, 6, 25, 6};
constexpr Might kLarge{60, 9, 50, 10};
constexpr Might kHuge{90, 12, 90, 15};

struct Nature {
  std::string_view look;
  std::string_view voice;
  bool herbivorous;
  Might might;
};

// clang-format off
constexpr Nature kNatures[] = {
    {"Rex", "Rex", kMeat, kHuge},         {"Spino", "Spino", kMeat, kHuge},    {"Bary", "Bary", kMeat, kLarge},
    {"Carn", "Carn", kMeat, kLarge},      {"Sino", "Dilo", kMeat, kMedium},    {"Brannic", "Rex", kMeat, kHuge},
    {"Marlind", "Carn", kMeat, kLarge},   {"CompLarge", "Bary", kMeat, kMedium},
    {"Ornith", "Galli", kPlants, kMedium}, {"Pachy", "Pachy", kPlants, kSmall}, {"Comp", "Comp", kMeat, kTiny},
    {"Dilo", "Dilo", kMeat, kMedium},     {"Ovi", "Ovi", kMeat, kTiny},        {"Rap", "Rap", kMeat, kSmall},
    {"Troo", "Troo", kMeat, kSmall},      {"Galli", "Galli", kPlants, kSmall}, {"Tric", "Tric", kPlants, kLarge},
    {"Styra", "Styra", kPlants, kMedium}, {"Proto", "Proto", kPlants, kTiny},  {"Smilo", "Cat", kMeat, kMedium},
    {"Woolly", "Styra", kPlants, kMedium}, {"Mamm", "Mammoth", kPlants, kLarge}, {"Mega", "Oura", kPlants, kMedium},
    {"Anky", "Anky", kPlants, kLarge},    {"Kent", "Kent", kPlants, kMedium},  {"Steg", "Steg", kPlants, kLarge},
    {"Hadro", "Para", kPlants, kMedium},  {"Para", "Para", kPlants, kMedium},  {"Oura", "Oura", kPlants, kMedium},
    {"Igua", "Igua", kPlants, kMedium},   {"Diplo", "Brach", kPlants, kHuge},  {"Brach", "Brach", kPlants, kHuge},
    {"Arge", "Arge", kPlants, kHuge},     {"Dime", "Dime", kMeat, kSmall},     {"Ptero", "Ptera", kMeat, kSmall},
    {"Ptera", "Ptera", kMeat, kSmall},    {"Dimo", "Dimo", kMeat, kTiny},      {"Quet", "Quet", kMeat, kMedium},
    {"Archae", "Dimo", kMeat, kTiny},     {"Rureve", "Rex", kMeat, kMedium},   {"Heli", "Rex", kMeat, kSmall},
};
// clang-format on

// Where Size does not follow from a walker's legs. A flyer's must stay near or below 1, since it counts as
// grounded up to that height, and its leap must carry it higher.
const std::map<std::string_view, float> kSizes = {
    {"RaptorMove", 0.4f},     {"PterosaursMove", 0.6f}, {"ArchaeMove", 0.6f}, {"PterosaursAI", 1.15f},
    {"Ptera", 0.26f},         {"Dimo", 0.34f},          {"Quet", 0.2f},       {"RurevezavazoMove", 0.6f},
    {"RurevezavazoAI", 0.5f}, {"Heli", 0.55f},
};
// The stick does the pushing, so this only sets how firmly a walker is held to the ground.
constexpr float kSteeredSize = 1.5f;

// Small kinds are enlarged more than large ones, or the grass would hide them.
constexpr float kScaleOfLarge = 1.7f;
constexpr float kLargeLook = 2.6f;
constexpr float kEvening = 0.3f;

// The avatar outruns its wild cousins. In air and water the same drive goes four times as fast as on land.
constexpr float kAvatarHaste = 1.7f;
constexpr float kFastestAvatar = 17;
constexpr float kFlyerMoveSpeed = 7;
constexpr float kSwimmerMoveSpeed = 2;

WayOfLife WayOf(const Breed& breed) {
  if (breed.Is(Family::kFlyer)) return WayOfLife::kFlyer;
  if (breed.Is(Family::kSwimmer)) return WayOfLife::kSwimmer;
  return breed.herbivorous ? WayOfLife::kGrazer : WayOfLife::kHunter;
}

float MoveSpeedOf(const Breed& breed) {
  if (breed.Is(Family::kFlyer)) return kFlyerMoveSpeed;
  if (breed.Is(Family::kSwimmer)) return kSwimmerMoveSpeed;
  return std::min(kAvatarHaste * breed.rig.run_speed * breed.scale, kFastestAvatar);
}

// The pushes fix how much faster a class runs than it walks; Size puts the two round what its legs suit.
float SizeOf(const Breed& at_size_one) {
  const Breed& breed = at_size_one;
  if (const auto found = kSizes.find(breed.record.name); found != kSizes.end()) return found->second;
  if (breed.Steered()) return kSteeredSize;
  const float pushed = breed.VelocityIn("Walk", 0).z * breed.VelocityIn("Run", 0).z;
  return breed.scale * std::sqrt(breed.rig.walk_speed * breed.rig.run_speed / pushed);
}

Breed MakeBreed(const world::SpeciesRecord& record) {
  const bool large_comp = record.prefix == "Comp" && record.family == Family::kLargeBiped;
  const art::Look& look = art::FindLook(large_comp ? "CompLarge" : record.prefix);
  const Nature& nature = *std::ranges::find(kNatures, look.name, &Nature::look);
  Breed breed{.record = record,
              .look = look,
              .rig = art::RigOf(look),
              .voice = nature.voice,
              .herbivorous = nature.herbivorous,
              .might = nature.might,
              .scale = kScaleOfLarge * std::pow(kLargeLook / look.scale, kEvening)};
  breed.size = SizeOf(breed);
  breed.kind = {std::string(record.name),
                look.name,
                look.title,
                WayOf(breed),
                breed.rig.height * breed.scale,
                breed.rig.length * breed.scale,
                MoveSpeedOf(breed)};
  return breed;
}

}  // namespace

platform::Vec3 Breed::VelocityIn(std::string_view state, float t) const {
  platform::Vec3 push;
  world::Follow(record.chain, {.current = state, .t = t},
                [&](const world::Deeds& deeds) { push += deeds.push; });
  return push * size / world::Species::kGroundDamping;
}

const Breed& BreedOf(std::string_view class_name) {
  static platform::Memo<std::string_view, Breed> breeds;
  const world::SpeciesRecord& record = world::FindSpecies(class_name);
  return breeds.Get(record.name, [&] { return MakeBreed(record); });
}

}  // namespace scenes
