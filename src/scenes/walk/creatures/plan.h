#pragma once

// A creature's animation graph, told as the things that it can be doing.

#include <optional>
#include <string>
#include <vector>

#include "art/creature/motion.h"
#include "platform/animation/state_graph.h"
#include "scenes/walk/creatures/breed.h"

namespace scenes {

// The animator's float in which Footwork keeps the forward speed, as a share of the stick's walking speed.
inline constexpr char kPaceParameter[] = "Pace";

// One state and how it looks. Many creatures stand in two stances, with a state for each: "Die#" stands for
// "Die1" and "Die2", and "Idle1B/Idle2C" names both. A transition keeps the stance, and a finished cycle
// changes it.
struct Step {
  enum Manner { kPlain, kReversed, kGrowling, kAttacking };

  std::string name;
  art::Motion motion = art::Motion::kIdle;
  Manner manner = kPlain;
  float seconds = 0;  // 0 is the motion's own length

  // For the first stance, and for the second if there is one.
  std::vector<std::string> States() const;
};
using Steps = std::vector<Step>;

// A transition that the activities do not give by themselves. It is tried before theirs.
struct Link {
  std::string from;  // state names with spaces between
  std::string to;    // empty: into whichever activity is wanted
  platform::Condition when{};
  std::optional<float> at{};  // the normalised time that it waits for
};

struct Activity {
  enum Leaving {
    kAtOnce,
    kAtEnd,    // of the state that is playing
    kByLinks,  // and by nothing else but death
  };

  platform::Condition wanted;
  Steps way_in{};
  Steps cycle{};
  Steps way_out{};
  Leaving leaving = kAtOnce;
  std::optional<Step> growl{};   // takes the cycle's place while "Idle" is 1
  std::optional<Step> halt{};    // on the way from it to standing
  Steps linked{};                // further states of it, which only links reach and leave
  platform::Condition stays{};   // once begun; unset, for as long as it is the one wanted
  platform::Condition yields{};  // cuts its way in short, and the wait for an end
  bool deadly = false;           // it breaks into any other, and holds its pose
};

struct Plan {
  // The first that is wanted is played. The last, standing, always is; the creature starts in it.
  std::vector<Activity> activities;
  std::vector<Link> links;

  // Each once, standing first.
  Steps AllSteps() const;
};

Plan PlanOf(const Breed& breed);

// Its states are named "<prefix>|<state>", and their clips are baked when first played.
platform::StateGraphRef GraphOf(const Breed& breed, const Plan& plan);

}  // namespace scenes
