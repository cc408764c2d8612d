// Searches among the other creatures: for carrion, prey, herd mates and threats.

#include "world/creature/helpers.h"

namespace world {

using namespace platform;
using enum Behavior;

namespace {

// It joins a friend at food or water while its own meter is below this.
constexpr float kAppetite = 75;
// HerbivoreReacts loads behaviorCount with this before it chooses fight or flight; CarnivoreReacts
// does so only when it flees a herbivore.
constexpr float kReactionFrames = 1000;
constexpr float kHealthToFightBack = 25;

float Distance(const Creature& c, const Object& other) {
  return glm::distance(c.Position(), other.Position());
}

// The other creatures within a range, in the order they came into the world.
std::vector<Creature*> Neighbours(const Creature& c, float range) {
  // The erasing works on this local vector, so the manager's own list keeps its members.
  std::vector<Creature*> found = c.manager->creaturesList.Members();
  std::erase_if(found,
                [&](const Creature* other) { return other == &c || Distance(c, other->object()) > range; });
  return found;
}

// Whether the other is on land or in water as the creature needs it to be.
bool CanGetAt(const Creature& c, const Creature& other) {
  // On land only a creature that swims but cannot walk is refused. One with neither flag still
  // passes.
  return other.IsInWater ? c.CanSwim : c.CanWalk || !c.CanSwim;
}

bool Targets(const Creature& other, const Creature& c) { return other.objTGT.Get() == &c.object(); }

// Behavior, target and point change together, so that no part of an old goal is left beside the
// new one. The target may be null, as when Join copies the goal of a friend that has none.
void GoFor(Creature& c, Behavior behavior, Object* target, Vec3 point) {
  c.behavior = behavior;
  c.objTGT = target;
  c.posTGT = point;
}

void GoFor(Creature& c, Behavior behavior, const Creature& other) {
  GoFor(c, behavior, &other.object(), other.Center());
}

// The threat must be in objTGT before FindPath(true) runs, because DrawPoint takes the flight
// heading from it; without a target the search would roam instead. When no point is found the
// behavior is kToFlee all the same, and posTGT keeps its old value unless angleAdd had passed 360.
void FleeFrom(Creature& c, Object& threat) {
  c.behavior = kToFlee;
  c.objTGT = threat;
  c.FindPath(true);
}

// Takes up a friend's hunt (as `hunting`), fight, meal or drink; or else goes to it (as `joining`).
void Join(Creature& c, const Creature& other, Behavior hunting, Behavior joining) {
  // A friend that is after this very creature must not be copied, or the creature would target
  // itself. Such a friend falls through the other cases and in the end is merely approached.
  if (SeeksPrey(other.behavior) && !Targets(other, c)) {
    GoFor(c, hunting, other.objTGT, other.posTGT);
  } else if (other.behavior == kBattle && !Targets(other, c)) {
    GoFor(c, kBattle, other.objTGT, other.posTGT);
  } else if (SeeksFood(other.behavior) && c.Food < kAppetite) {
    GoFor(c, kToFood, other.objTGT, other.posTGT);
  } else if (SeeksWater(other.behavior) && c.Water < kAppetite) {
    GoFor(c, kToWater, c.objTGT, other.posTGT);
  } else {
    c.lookTGT = other.Position();
    GoFor(c, joining, other);
  }
}

// At exactly enemyMaxRange an attacker already fights, while a creature that cannot attack does
// not yet flee. For the latter, false lets FindCustomTarget try its next entry.
bool MeetCustomEnemy(Creature& c, Object& enemy, float distance) {
  if (c.CanAttack) {
    GoFor(c, distance <= Creature::enemyMaxRange ? kBattle : kToTarget, &enemy, enemy.Position());
  } else if (distance < Creature::enemyMaxRange) {
    FleeFrom(c, enemy);
  } else {
    return false;
  }
  return true;
}

bool MeetCustomFriend(Creature& c, Object& companion, float distance) {
  // A companion this near needs no approach: with boxscale.z at 2, one 19 units away is passed
  // over and one at 20 is met.
  if (distance < 10 * c.boxscale.z) return false;
  if (const Creature* other = companion.Get<Creature>()) {
    Join(c, *other, c.Herbivorous ? kBattle : kToHunt, kToFriend);
  } else {
    c.lookTGT = companion.Position();
    GoFor(c, kToFriend, &companion, companion.Position());
  }
  return true;
}

bool HerbivoreReacts(Creature& c, const Creature& other) {
  // A hunter alarms herbivores whatever it is hunting, but a fighter only when its target is this
  // creature.
  const bool threat = SeeksPrey(other.behavior) || (other.behavior == kBattle && Targets(other, c));
  if (other.Herbivorous || !threat) return false;
  c.behaviorCount = kReactionFrames;
  // It stands its ground only against an attacker less than three times its size: at 4 it fights
  // one of 11, since 11 / 3 is about 3.7, but flees one of 12.
  if (c.CanAttack && c.boxscale.z > other.boxscale.z / 3 && c.Health > kHealthToFightBack &&
      Targets(other, c)) {
    GoFor(c, kBattle, other);
  } else {
    FleeFrom(c, other.object());
  }
  return true;
}

bool CarnivoreReacts(Creature& c, const Creature& other) {
  if (other.Herbivorous) {
    if (other.behavior != kBattle || c.boxscale.z <= other.boxscale.z / 3 || !Targets(other, c)) return false;
    c.behaviorCount = kReactionFrames;
    FleeFrom(c, other.object());
    return true;
  }
  const bool hostile = SeeksPrey(other.behavior) || other.behavior == kBattle;
  // Its own kind may hunt and fight nearby without a reaction, as long as this creature is not the
  // target.
  if (!hostile || (other.specie == c.specie && !Targets(other, c))) return false;
  // A creature of size 5 fights a rival of 7, since 7 / 1.5 is about 4.7, and flees one of 7.5.
  if (c.boxscale.z > other.boxscale.z / 1.5f) {
    GoFor(c, kBattle, &other.object(), other.Position());
  } else {
    FleeFrom(c, other.object());
  }
  return true;
}

}  // namespace

// Takes the first carcass in the manager's order, not the nearest. The old goal is dropped only
// when nothing is found.
bool Creature::FindFood() {
  if (Herbivorous) return FindPlants(*this);
  for (const Creature* other : Neighbours(*this, foodMaxRange)) {
    if (!other->IsDead || !CanGetAt(*this, *other)) continue;
    GoFor(*this, kToFood, *other);
    return true;
  }
  DropGoal();
  return false;
}

bool Creature::FindPrey() {
  bool desperate = false;
  for (const Creature* other : Neighbours(*this, preyMaxRange)) {
    if (!CanGetAt(*this, *other) || other->withersSize >= 3 * withersSize) continue;
    if (other->Herbivorous) {
      GoFor(*this, kToHunt, *other);
      return true;
    }
    // With withers of 2, a carnivore of another species is prey below 3. At Food 0 the limit rises
    // to just under 6 and its own species counts too. A later match replaces an earlier one, and a
    // herbivore ends the search.
    if (other->withersSize < 1.5f * withersSize && other->specie != specie) {
      GoFor(*this, kToHunt, *other);  // unless something better follows
    } else if (Food == 0) {
      GoFor(*this, kToHunt, *other);
      desperate = true;
    }
  }
  return desperate;
}

bool Creature::FindFriend() {
  for (const Creature* other : Neighbours(*this, friendMaxRange)) {
    // Members already close are passed over, so a creature in the midst of its herd can find
    // nobody and drop its goal.
    const bool close = Distance(*this, other->object()) < 25 * boxscale.x;
    if (close || other->specie != specie || other->IsDead || other->IsInWater != CanSwim) continue;
    Join(*this, *other, kToHunt, kToHerd);
    return true;
  }
  DropGoal();
  return false;
}

bool Creature::FindCustomTarget() {
  // The list is searched only when loop is 0, which UpdateHelath brings round by counting. In
  // between, the answer is true and the goal stays as it was.
  if (loop != 0) return true;
  // Entries whose object is gone must go first, since the loop below dereferences TargetObject
  // without a test.
  std::erase_if(TargetEditor, [](const TargetEntry& entry) { return !entry.TargetObject; });
  for (const TargetEntry& entry : TargetEditor) {
    const float distance = Distance(*this, *entry.TargetObject);
    // A MaxRange of 0 means no limit.
    if (entry.MaxRange != 0 && distance > static_cast<float>(entry.MaxRange)) continue;
    const auto meet = entry.Type == TargetType::Enemy ? MeetCustomEnemy : MeetCustomFriend;
    if (meet(*this, *entry.TargetObject, distance)) return true;
  }
  return false;
}

bool Creature::FindEnemy() {
  const bool busy =
      behavior == kToFlee || behavior == kBattle || behavior == kToTarget || SeeksPrey(behavior);
  // A creature already fleeing, fighting or hunting is left alone, so that a second threat does
  // not replace its goal halfway.
  if (loop != 0 || busy) return false;
  const auto reacts = Herbivorous ? HerbivoreReacts : CarnivoreReacts;
  for (const Creature* other : Neighbours(*this, enemyMaxRange)) {
    if (!other->IsDead && reacts(*this, *other)) return true;
  }
  return false;
}

}  // namespace world
