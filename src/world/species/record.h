#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "world/creature.h"
#include "world/species/bend.h"
#include "world/species/chain.h"
#include "world/species/voice.h"

namespace world {

// Classes of one family have the same animation states.
enum class Family {
  kLargeBiped,
  kDomeHead,
  kSmallBiped,
  kGalli,
  kHorned,
  kProto,
  kArmoured,
  kRearing,
  kLongNeck,
  kSailBack,
  kFlyer,
  kSwimmer,
};

// The values of Creature's fields of the same names.
struct Tuning {
  float crouch_max = 0;
  float yaw_max = 0;
  float pitch_max = 0;
  float ang_t = 0;
};

// The arguments of Creature::RotateBone.
struct Gaze {
  float maxX = 0;
  float t = 0.5f;
  float maxY = 0;
  bool CanMoveHead = true;
};

// How a class follows the stick and turns the camera.
struct Steering {
  float stick_turn = 2;      // degrees of the camera in each frame at full tilt
  float yaw_rate = 5;        // the share of the way to the camera's heading that the body turns in a second
  bool level_drive = false;  // the stick's push never climbs or dives
  bool footsteps = true;     // it uses a StepController where there is one
};

// The speeds, for each unit of Size, at which a flyer's wind has a volume and a pitch of 1.
struct WindScale {
  float volume = 80;
  float pitch = 40;
};

// Everything that makes one class behave as itself.
struct SpeciesRecord {
  std::string_view name;
  std::string_view prefix = name;  // of its animation states
  Family family = Family::kLargeBiped;
  Creature::IkType body_type = Creature::IkType::LgBiped;
  Tuning tuning{};
  Gaze gaze{};
  IdleIds ids{};
  IdleIds ai_ids = ids;
  std::string_view voice = prefix;
  Chain chain{};
  Bends bends{};
  float fall = 256;  // the pull on it in the air, for each unit of Size; on a flyer only once it is dead
  std::optional<Steering> steering{};
  bool trigger_contact = false;
  bool eases_roll = true;  // flyers and swimmers never do
  bool death_ends_attack = true;
  bool controlled = true;  // false: neither the user nor its own will drives it
  bool spine_follows_tail = false;

  // Flyers.
  WindScale wind{};
  bool reports_ground_each_frame = false;  // besides in each step

  // Swimmers: the way, seen from the root bone, in which gait::kLeft pushes.
  platform::Vec3 sidestep = platform::kForward;
};

// Every class: those that follow the stick, the non-player ones, then the bone-binding ones. Any thread may
// call.
const std::vector<SpeciesRecord>& AllSpecies();
// Throws std::out_of_range for a name that is no class.
const SpeciesRecord& FindSpecies(std::string_view name);

}  // namespace world
