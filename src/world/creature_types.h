#pragma once

#include <string_view>

#include "platform/audio/clip.h"
#include "platform/scene/object.h"

namespace world {

// What a creature is about. A "To" state is the way there.
enum class Behavior {
  kNone,
  kPlayer,
  kToPath,
  kToWaypoint,
  kToRepose,
  kRepose,
  kToWater,
  kWater,
  kToFood,
  kFood,
  kToHunt,
  kHunt,
  kBattle,
  kContest,  // a battle within a species
  kToFlee,
  kToTarget,
  kToFriend,
  kToHerd,
  kDead,
};

constexpr bool SeeksPrey(Behavior b) { return b == Behavior::kToHunt || b == Behavior::kHunt; }
constexpr bool SeeksFood(Behavior b) { return b == Behavior::kToFood || b == Behavior::kFood; }
constexpr bool SeeksWater(Behavior b) { return b == Behavior::kToWater || b == Behavior::kWater; }

// The animator's parameters: the contract between the creature base and a species.
namespace param {
inline constexpr char kMove[] = "Move";          // int: see gait
inline constexpr char kIdle[] = "Idle";          // int: 0, an id of IdleIds, or kDeadIdle
inline constexpr char kTurn[] = "Turn";          // float: the world yaw to face
inline constexpr char kPitch[] = "Pitch";        // float: -1 climbs, 1 dives
inline constexpr char kAttack[] = "Attack";      // bool
inline constexpr char kOnGround[] = "OnGround";  // bool
inline constexpr char kDelta[] = "Delta";        // int: its yaw less the goal's bearing, for tail attacks
inline constexpr char kRevival[] = "Revival";    // trigger
}  // namespace param

inline constexpr int kDeadIdle = -1;

// The values of "Move".
namespace gait {
inline constexpr int kStand = 0;
inline constexpr int kWalk = 1;
inline constexpr int kRun = 2;
inline constexpr int kJump = 3;
inline constexpr int kBack = -1;
inline constexpr int kLeft = 10;
inline constexpr int kRight = -10;
}  // namespace gait

// The values of "Idle" that start a species' animations; 0 for one that it lacks.
struct IdleIds {
  int idle1 = 0;
  int idle2 = 0;
  int idle3 = 0;
  int idle4 = 0;
  int eat = 0;
  int drink = 0;
  int sleep = 0;
  int rise = 0;  // the avatar only

  int VariantCount() const { return (idle1 > 0) + (idle2 > 0) + (idle3 > 0) + (idle4 > 0); }
  // Takes 1 to 4; anything else gives 0.
  int Variant(int number) const {
    return number == 1 ? idle1 : number == 2 ? idle2 : number == 3 ? idle3 : number == 4 ? idle4 : 0;
  }
};

// The on-screen buttons that drive an avatar, as numbered for Input::ButtonHeld.
namespace button {
inline constexpr int kAttack = 1;
inline constexpr int kDrink = 2;
inline constexpr int kEat = 3;
inline constexpr int kJump = 4;  // or rise
inline constexpr int kSleep = 5;
inline constexpr int kRoar = 6;  // a flyer also climbs
inline constexpr int kDive = 7;
}  // namespace button

// What a creature sounds like when it is hit.
struct HitSounds {
  platform::Clip pain;
  platform::Clip Hit_jaw;
  platform::Clip Hit_head;
  platform::Clip Hit_tail;
};

// The names of the collider objects that bite and butt. Any other deals a body blow, but for one that is
// named as the victim's root spine bone, which deals none.
inline constexpr std::string_view kJawCollider = "jaw0";
inline constexpr std::string_view kHeadCollider = "head";

inline constexpr float kFullMeter = 100;

}  // namespace world
