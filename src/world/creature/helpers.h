#pragma once

// What the parts of Creature share among themselves.

#include "world/creature.h"
#include "world/walk_events.h"

namespace world {

// Herbivores taller than this at the withers browse trees; the others graze.
inline constexpr float kBrowserHeight = 8;
// Eating gives a little water while there is less than this.
inline constexpr float kParched = 25;

inline WalkEvents& Events() { return platform::Service<WalkEvents>(); }

// Into (-180, 180].
inline float Wrap(float degrees) { return platform::DeltaAngle(0, degrees); }

inline void Shift(float& meter, float change, float most = kFullMeter) {
  meter = std::clamp(meter + change, 0.0f, most);
}

// The first child, so many levels down; the deepest there is when the line ends sooner.
platform::Object& FirstChild(platform::Object& object, int levels = 1);
// RootSpine, or its stand-in.
platform::Object& SpineOf(const Creature& creature);
// The bone so many levels below the head. A creature without a head bone bites from its origin.
platform::Vec3 MouthOf(const Creature& creature, int levels);

// Begins to steer round an obstacle, or steers wider.
void Avoid(Creature& creature);
// Raises the saved count of the creature's kind.
void CountEncounter(const Creature& creature);

inline void SetMove(Creature& creature, int move) { creature.anm->SetInt(param::kMove, move); }
inline void SetIdle(Creature& creature, int idle) { creature.anm->SetInt(param::kIdle, idle); }
inline void SetAttack(Creature& creature, bool attack) { creature.anm->SetBool(param::kAttack, attack); }
inline bool IsMoving(const Creature& creature) { return creature.anm->GetInt(param::kMove) != gait::kStand; }
inline bool TouchesGoal(const Creature& creature) {
  return creature.objTGT && creature.objTGT.Get() == creature.objCOL.Get();
}

// Moves "Turn" that share of the way to a yaw.
void TurnToward(Creature& creature, float yaw, float share);
// The "Pitch" that aims at the goal: 1 when it is straight below, -1 straight above.
float PitchToGoal(const Creature& creature);
void EasePitch(Creature& creature, float target, float share);
// A herbivore's half of FindFood.
bool FindPlants(Creature& creature);
// Shifts the body.
void Nudge(Creature& creature, platform::Vec3 offset);

}  // namespace world
