#pragma once

#include <span>
#include <string_view>

#include "art/creature/acting.h"

namespace art {

// Everything a creature does in the world. Each suits every look, though only flyers fly well. Clips play
// on the spot; those marked "once" hold their last pose and the rest loop.
enum class Motion {
  kIdle,        // breathing
  kLookAround,  // these five are idle variants that start and end at ease
  kSniff,
  kShake,
  kYawn,
  kWag,
  kRoar,
  kWalk,
  kRun,
  kBack,
  kStrafeLeft,
  kStrafeRight,
  kJumpStart,  // once
  kJumpAir,
  kJumpLand,  // once
  kThreaten,  // the stance between blows
  kBite,
  kButt,  // with the head or horns
  kTailSwipeLeft,
  kTailSwipeRight,
  kToEat,  // once; the way into kEat and kDrink
  kEat,
  kChew,  // head up between mouthfuls
  kDrink,
  kToSit,  // once
  kSit,
  kSitToSleep,  // once
  kToSleep,     // once
  kSleep,
  kToRear,  // once
  kRear,
  kDie,      // once
  kRevive,   // once
  kTakeOff,  // once
  kFly,
  kGlide,
  kHover,
  kLand,  // once
  kFall,
  kSwim,  // walkers paddle
  kSwimFast,
  kFloat,     // a swimmer's idle
  kStranded,  // a swimmer on land
};
constexpr int kMotionCount = static_cast<int>(Motion::kStranded) + 1;

struct MotionOptions {
  float seconds = 0;  // 0: the motion's own length for this body
  // Gaits: the metres a second, before any scaling of the object, at which planted feet stand still on the
  // ground. 0 is the rig's walk or run speed. A clip too long for one stride gets several.
  float ground_speed = 0;
  float footfall = 0;      // gaits: the share of the clip at which the left foot lands
  bool reversed = false;   // the way out of any kTo... motion
  bool growling = false;   // roars on top of the motion
  bool attacking = false;  // bites on top of it

  auto operator<=>(const MotionOptions&) const = default;
};

// Baked on first use and shared. Any thread may call.
platform::AnimationRef MotionClip(const Look& look, Motion motion, const MotionOptions& options = {});

// The motion before it is baked, to layer acting on: see ScriptedClip.
struct Movement {
  Script script;
  float seconds;
  bool loops;
};
Movement MovementOf(const Look& look, Motion motion, const MotionOptions& options = {});

// Such as "Walk".
std::string_view MotionName(Motion motion);

}  // namespace art
