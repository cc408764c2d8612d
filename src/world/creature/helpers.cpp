/*
 * Moves through bone hierarchies, eases animator parameters and nudges bodies for the rest of the
 * creature code, and keeps a saved count per creature name.
 */
#include "world/creature/helpers.h"

#include "platform/device/preferences.h"

namespace world {

using namespace platform;

namespace {

constexpr float kAvoidFrames = 45;

}  // namespace

Object& FirstChild(Object& object, int levels) {
  // An object without children ends the descent early, so there is always something to return.
  return levels == 0 || object.Children().empty() ? object : FirstChild(*object.Children()[0], levels - 1);
}

Object& SpineOf(const Creature& creature) {
  return creature.RootSpine ? *creature.RootSpine : FirstChild(creature.object(), 2);
}

Vec3 MouthOf(const Creature& creature, int levels) {
  return creature.HeadPos ? FirstChild(*creature.HeadPos, levels).Position() : creature.Position();
}

void Avoid(Creature& creature) {
  // Each call restarts the 45 frames and widens angleAdd, which FindPath also uses to widen its
  // search.
  creature.avoidTime = kAvoidFrames;
  ++creature.angleAdd;
}

void CountEncounter(const Creature& creature) {
  const std::string key = "Game_Kill_" + creature.CreatureName;
  Prefs().SetInt(key, Prefs().GetInt(key, 0) + 1);
}

void TurnToward(Creature& creature, float yaw, float share) {
  creature.anm->SetFloat(param::kTurn, LerpAngle(creature.anm->GetFloat(param::kTurn), yaw, share));
}

float PitchToGoal(const Creature& creature) {
  // A level goal gives 90 degrees and so 0; one 30 degrees below gives 60 and so a third.
  return (90 - Angle(kUp, Normalized(creature.Center() - creature.posTGT))) / 90;
}

void EasePitch(Creature& creature, float target, float share) {
  creature.anm->SetFloat(param::kPitch, Lerp(creature.anm->GetFloat(param::kPitch), target, share));
}

void Nudge(Creature& creature, Vec3 offset) {
  creature.body->MovePosition(creature.body->Position() + offset);
}

}  // namespace world
