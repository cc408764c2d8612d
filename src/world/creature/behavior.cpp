// The behaviour machine of a computer-driven creature: the choice of a goal, and one function for each state.

#include "world/creature/helpers.h"
#include "world/player.h"

namespace world {

using namespace platform;
using enum Behavior;

namespace {

// Frames for which a goal is pursued.
constexpr float kGoalFrames = 4000;
constexpr float kStayFrames = 5000;
constexpr float kContestFrames = 500;
// A need is felt when its meter is below a number drawn from under these.
constexpr int kNeedDraw = 75;
constexpr int kRestDraw = 50;
constexpr float kSafeDistance = 100;
constexpr int kQuarrelsomeMood = 10;
constexpr int kFriendRange = 500;

// Tries a waypoint first, then water, food, rest and, half the time, a friend. A need is felt by
// chance: a meter at 30 is below 44 of the 75 numbers from 0 to 74, while one at 74 or more is
// never felt.
void ChooseGoal(Creature& c) {
  auto below_draw = [](float meter, int limit) { return meter < static_cast<float>(Rng().Range(0, limit)); };
  if (c.nextPath >= std::ssize(c.PathEditor)) c.nextPath = 0;
  const Creature::PathEntry* entry = c.PathEditor.empty() ? nullptr : &c.PathEditor[c.nextPath];

  // A waypoint whose object is gone is passed over, and this round falls through to a plain path.
  // One that merely loses its priority draw keeps its turn and is drawn for again at the next
  // choice.
  if (entry && !entry->Waypoint) {
    ++c.nextPath;
  } else if (entry && Rng().Range(0, 100) < entry->Priority) {
    c.objTGT = entry->Waypoint;
    c.posTGT = entry->Waypoint->Position();
    c.behavior = kToWaypoint;
  } else if (c.CanWalk && below_draw(c.Water, kNeedDraw)) {
    c.FindWater();
  } else if (below_draw(c.Food, kNeedDraw)) {
    if (!c.FindFood() && !c.Herbivorous) c.FindPrey();
  } else if (!c.CanSwim && below_draw(c.Stamina, kRestDraw)) {
    c.behavior = kToRepose;
    c.FindPath(false);
  } else if (Rng().Range(0, 2) == 0) {
    c.FindFriend();
  }
  // The goal point, not the result of the searches above, decides whether one succeeded, because
  // FindPrey may set a goal and still give false. If no path is found either, the point stays zero
  // and AICore chooses again on its next call.
  if (IsZero(c.posTGT)) {
    c.behavior = kToPath;
    c.FindPath(false);
  }
  c.behaviorCount = kGoalFrames;
}

// One frame of a state. Each function says whether the goal is kept.
class StateStep {
 public:
  // Must be built after TakeBearings, since the distances and the opponent are copied here. A
  // FindPath in the middle of a step therefore does not change what the rest of that step
  // compares.
  StateStep(Creature& creature, const IdleIds& ids)
      : c_(creature),
        ids_(ids),
        other_(creature.TargetCreature()),
        distance_(creature.distTGT),
        reach_(creature.actionDist),
        length_(creature.boxscale.z) {}

  // A false result makes ExecuteBehavior drop the goal. A behaviour with no case here ends at
  // once.
  bool Take() {
    switch (c_.behavior) {
      case kToPath:
        return ToPath();
      case kToWaypoint:
        return ToWaypoint();
      case kToRepose:
        return ToRepose();
      case kRepose:
        return c_.Stamina == kFullMeter ? End() : Sleep();
      case kToWater:
        return ToWater();
      case kWater:
        return Water();
      case kToFood:
        return ToFood();
      case kFood:
        return Food();
      case kToHunt:
      case kHunt:
        return Hunt();
      case kBattle:
        return Battle();
      case kContest:
        return OutOfFight() || c_.IsInWater ? End() : Fight();
      case kToFlee:
        return ToFlee();
      case kToTarget:
      case kToFriend:
        return Approach();
      case kToHerd:
        return ToHerd();
      default:
        return End();
    }
  }

 private:
  bool End() {
    c_.anmStop();
    return false;
  }
  bool Walk() {
    c_.anmWalk(ids_);
    return true;
  }
  bool Run() {
    c_.AnmRun();
    return true;
  }
  bool Sleep() {
    c_.AnmSleep(ids_.sleep);
    return true;
  }
  bool Eat() {
    c_.AnmEat(ids_);
    return true;
  }
  bool Drink() {
    c_.AnmDrink(ids_.drink);
    return true;
  }
  bool Fight() {
    c_.AnmBattle(ids_, other_);
    return true;
  }
  // Only the state changes. The animator keeps the parameters of the last frame until the new
  // state acts on the next one.
  bool Become(Behavior next) {
    c_.behavior = next;
    return true;
  }
  bool StopAndBecome(Behavior next) {
    c_.anmStop();
    return Become(next);
  }
  // Renews the count, so that a long walk to the spot does not cut short the stay there.
  bool Settle(Behavior next) {
    c_.behaviorCount = kStayFrames;
    return StopAndBecome(next);
  }

  bool OtherIs(Behavior behavior) const { return other_ && other_->behavior == behavior; }
  bool OutOfFight() const { return !c_.objTGT || distance_ > Creature::enemyMaxRange; }
  bool Drowning() const { return !c_.CanSwim && c_.IsInWater; }
  bool Stranded() const { return !c_.CanWalk && c_.IsOnGround && !c_.IsOnWater; }
  float FeedingReach() const { return c_.Herbivorous ? reach_ : 1.25f * reach_; }
  // A meat eater needs its carcass to exist still, while a herbivore can feed at a bare point. A
  // goal that is a creature must be dead for either. One that cannot walk has to be in the water
  // to go on eating.
  bool MealIsOver() const {
    return c_.Food == kFullMeter || (!c_.Herbivorous && !c_.objTGT) || (other_ && !other_->IsDead) ||
           Drowning() || (!c_.CanWalk && !c_.IsInWater);
  }

  bool ToPath() {
    if (!c_.CanFly) return distance_ <= 2 * reach_ ? End() : Walk();
    if (distance_ > 4 * length_) return Run();
    return c_.IsOnGround ? End() : false;  // in the air it flies on without a pause
  }

  bool ToWaypoint() {
    using Action = Creature::TargetAction;
    // The list can be shorter than when the waypoint was chosen, so the index is checked again
    // before use.
    if (c_.nextPath >= std::ssize(c_.PathEditor)) return End();
    const Creature::PathEntry& entry = c_.PathEditor[c_.nextPath];
    if (distance_ > 3 * reach_) return entry.Type == Creature::PathType::Run ? Run() : Walk();
    if (entry.Action == Action::Sleep && c_.Stamina != kFullMeter) return Sleep();
    if (entry.Action == Action::Eat && c_.Food != kFullMeter) return Eat();
    if (entry.Action == Action::Drink && c_.Water != kFullMeter) return Drink();
    // The turn passes on only upon arrival, after any action has filled its meter. A waypoint
    // given up because the count ran out stays next in line.
    ++c_.nextPath;
    return End();
  }

  bool ToRepose() {
    if (c_.Stamina == kFullMeter) return End();
    // A flyer covers the distance fast down to four half lengths, then walks the rest like any
    // other.
    if (c_.CanFly && distance_ > 4 * length_) return Run();
    return distance_ <= length_ ? Settle(kRepose) : Walk();
  }

  bool ToWater() {
    if (c_.Water == kFullMeter) return End();
    if (c_.CanFly && distance_ > reach_) return Run();
    if (!c_.IsOnWater && distance_ >= length_) return Walk();
    if (!c_.CanSwim) return Settle(kWater);
    // A swimmer does not settle to drink. Having reached the water, it goes straight on to a new
    // path.
    StopAndBecome(kToPath);
    c_.FindPath(false);
    return true;
  }

  bool Water() {
    if (c_.Water == kFullMeter) return End();
    // Drifting away from the water turns the state back to the approach without a stop, and the
    // goal is kept.
    return (c_.IsOnWater || distance_ < length_) && !c_.CanSwim ? Drink() : Become(kToWater);
  }

  bool ToFood() {
    if (MealIsOver()) return End();
    if (c_.CanFly && distance_ > 4 * reach_) return Run();
    // A big carcass keeps a small scavenger further from its middle than that.
    return distance_ > FeedingReach() && !TouchesGoal(c_) ? Walk() : Settle(kFood);
  }

  bool Food() {
    if (MealIsOver()) return End();
    return distance_ < FeedingReach() || TouchesGoal(c_) ? Eat() : StopAndBecome(kToFood);
  }

  // Both the chase and the strike.
  bool Hunt() {
    if (!c_.objTGT) return End();
    if (other_ && other_->Health == 0) return StopAndBecome(kToFood);
    // Two creatures in the same stage of a hunt, or one hunting another that is already in battle,
    // fight it out instead of chasing, provided they are within enemyMaxRange.
    if (distance_ < Creature::enemyMaxRange && (OtherIs(c_.behavior) || OtherIs(kBattle))) {
      return StopAndBecome(kBattle);
    }
    if (Drowning() || Stranded()) return End();
    const float striking = 1.5f * reach_;
    // With a reach of 2 the strike begins at a distance of 3. From there outward kHunt hands back
    // to kToHunt, so the two states alternate as the prey moves.
    if (c_.behavior == kToHunt) return distance_ > striking ? Run() : Become(kHunt);
    if (distance_ >= striking) return Become(kToHunt);
    c_.AnmHunt(other_);
    return true;
  }

  bool Battle() {
    if (OutOfFight() || Drowning() || Stranded()) return End();
    // A meat eater turns an opponent that flees into prey and one that has died into food. A
    // herbivore simply leaves off.
    if (OtherIs(kToFlee)) return c_.Herbivorous ? End() : StopAndBecome(kToHunt);
    if (other_ && other_->IsDead) return c_.Herbivorous ? End() : StopAndBecome(kToFood);
    return Fight();
  }

  bool ToFlee() {
    // The pursuer's distance is measured afresh, because while fleeing distance_ is the distance
    // to the escape point. Nearing that point only calls for another one further on; safety comes
    // at 100 from the pursuer.
    if (!c_.objTGT || glm::distance(c_.Position(), c_.objTGT->Position()) >= kSafeDistance) return End();
    Run();
    if (distance_ < 4 * reach_) c_.FindPath(true);
    return true;
  }

  bool Approach() {
    // With a reach of 2 it runs beyond 8, walks from there and has arrived at 4. A flyer does not
    // walk the last part.
    if (!c_.objTGT || distance_ <= 2 * reach_) return End();
    return distance_ > 4 * reach_ || c_.CanFly ? Run() : Walk();
  }

  bool ToHerd() {
    if (!c_.objTGT) return End();
    // One that cannot walk follows a swimmer only in the water, and otherwise only a companion
    // that is out of it.
    if (other_ && (other_->Health == 0 || (!c_.CanWalk && other_->IsInWater != c_.CanSwim))) return End();
    if (distance_ > 10 * reach_ || c_.CanFly) return Run();
    if (distance_ > 3 * reach_) return Walk();
    // It shies away from a companion that is in a contest with another.
    if (OtherIs(kContest)) {
      Run();
      Become(kToFlee);
      c_.FindPath(true);
      return true;
    }
    const bool quarrelsome =
        c_.CanWalk && c_.CanAttack && !c_.CanTailAttack && c_.rndMove <= kQuarrelsomeMood;
    // Having caught up, it normally just ends the goal. Only a mood of 0 to 10, in a walker that
    // attacks without its tail, starts a contest, and only with one that is herding too.
    if (!quarrelsome || !OtherIs(kToHerd)) return End();
    // Both sides enter the contest together with equal counts. The other's goal point needs no
    // change here, since TakeBearings takes it from objTGT.
    other_->objTGT = c_.object();
    other_->behavior = kContest;
    other_->behaviorCount = c_.behaviorCount = kContestFrames;
    return StopAndBecome(kContest);
  }

  Creature& c_;
  const IdleIds& ids_;
  Creature* const other_;
  const float distance_;
  const float reach_;
  const float length_;
};

void TakeBearings(Creature& c) {
  // This comes first because everything below is measured from the goal point. A fleeing creature
  // keeps its escape point; following the other would lead it back to its pursuer.
  if (const Creature* other = c.TargetCreature(); other && c.behavior != kToFlee) c.posTGT = other->Center();
  c.distTGT = glm::distance(c.Position(), c.posTGT);
  c.angTGT = LookRotation(c.posTGT - c.Position());
  c.actionDist = glm::distance(c.Position(), c.JawPos ? c.JawPos->Position() : MouthOf(c, 2));
  c.delta = Wrap(c.Yaw() - ToEuler(c.angTGT).y);
}

}  // namespace

void Creature::AICore(const IdleIds& ids) {
  // Choosing takes the whole frame, and pursuit begins with the next call.
  if (IsZero(posTGT)) return ChooseGoal(*this);
  // With a list of targets, FindEnemy is reached only when the list was really searched, at loop
  // 0, and gave nothing.
  if (TargetEditor.empty() || !FindCustomTarget()) FindEnemy();
  ExecuteBehavior(ids);
}

void Creature::ExecuteBehavior(const IdleIds& ids) {
  if (IsZero(posTGT)) return;
  // The mood holds between draws, so a manoeuvre lasts a while. With 3 variants rndIdle is 0 to 3.
  if (loop == 0) {
    rndMove = Rng().Range(0, 100);
    if (ids.VariantCount() > 0) rndIdle = Rng().Range(0, ids.VariantCount() + 1);
  }
  TakeBearings(*this);
  const bool kept = StateStep(*this, ids).Take();
  // Read after the step, so a Settle on the very frame in which the count had run out still saves
  // the goal.
  const bool in_time = behaviorCount > 0;
  if (in_time) --behaviorCount;
  if (!kept || !in_time) DropGoal();
}

void Creature::ResetTarget() {
  if (IsPlayer || IsFollower || !Player::Instance) return;
  Object& player = Player::Instance->object();
  // Comparing objects keeps repeated calls from listing the player twice.
  auto is_player = [&](const TargetEntry& entry) { return entry.TargetObject.Get() == &player; };
  if (std::ranges::none_of(TargetEditor, is_player))
    TargetEditor.push_back({player, TargetType::Enemy, AttackRange});
}

void Creature::AddFriend(Object& obj) { TargetEditor.push_back({obj, TargetType::Friend, kFriendRange}); }

Creature* Creature::TargetCreature() const { return objTGT ? objTGT->Get<Creature>() : nullptr; }

void Creature::DropGoal() {
  objTGT = nullptr;
  // The zero point is what makes AICore choose anew. The behaviour keeps its old value until then.
  posTGT = {};
}

}  // namespace world
