#pragma once

// The chain of each family, with the values in which its members differ.

#include "world/species/chain.h"

namespace world::chains {

// For each unit of Size. The classes that follow the stick have none.
struct Forces {
  float walk = 0;
  float run = 0;
  float back = 0;
  float strafe = 0;
};

// `bite_frame` is that of the attack on the move.
Chain LargeBiped(Forces forces, int bite_frame);
Chain DomeHead();

enum class SmallKind { kDilo, kRap, kTroo, kOvi };
// With `steered` its standing attacks turn it although it follows the stick.
Chain SmallHunter(SmallKind kind, bool steered = false);
Chain Comp();
Chain Galli();

// What is left of a step attack once its push has ended.
enum class LateStep { kStrikes, kHarmless };
Chain Horned(Forces forces, LateStep late_step = LateStep::kStrikes);
Chain Proto();
Chain Armoured(Forces forces, bool club_tailed = false);
struct RearingTraits {
  bool calls = false;  // it has a "Call", and relaxes its neck on the way down
  float lean_rate = 0.1f;
};
Chain Rearing(Forces forces, RearingTraits traits);
Chain LongNeck(Forces forces, bool giant = false);
Chain SailBack();

struct FlyerTraits {
  Forces ground{};
  float takeoff_lift = 50;
  float takeoff_run = 0;  // the forward force of "RunToFlight"
  float bank = -6;        // times spineX
  // In flight: along the root bone, `thrust` and `climb_thrust` times the size of "Pitch"; upward,
  // `flight_lift` times minus "Pitch"; downward, `sink` over the speed.
  float thrust = 0;
  float climb_thrust = 0;
  float flight_lift = 0;
  float sink = 64;
  float hover_lift = 40;
  float hover_forward = 0;
  float hover_aside = 0;  // and backward
  std::string_view fall_cry;
  bool stops_dead = true;          // "Die2" takes its speed away
  bool runs_on_touchdown = false;  // "FlightToRun" counts as a run, and only once it is the current state
  int flight_growl_frame = 3;
  bool clatters = false;  // its beak, in place of biting
};
Chain Flyer(const FlyerTraits& traits);

Chain Swimmer(bool steered);

}  // namespace world::chains
