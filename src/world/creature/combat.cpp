// How flyers, swimmers and walkers hunt and fight, as animation parameters.

#include "world/creature/helpers.h"

namespace world {

using namespace platform;
using enum Creature::vect;

namespace {

constexpr float kAlignedDegrees = 25;
// Moods below this are for attacking; above it, for keeping off.
constexpr int kEvenMood = 50;
constexpr int kWaryMood = 25;
constexpr int kHoveringMood = 75;
// The share of the way to its opponent that an attacker is drawn in one frame.
constexpr float kSwoop = 0.1f;
constexpr float kGlide = 0.025f;
constexpr float kDrift = 0.01f;

// A fighting flyer's move by its mood: the last band whose least mood it has reached.
struct MoodBand {
  int least;
  int move;
};
// The bands must stay in ascending order, because the search keeps the last one reached. A mood of
// 85 has passed 81 but not 86, and so gives kRight.
constexpr MoodBand kFlyerMoves[] = {
    {0, gait::kStand},  {11, gait::kRight}, {21, gait::kLeft}, {31, gait::kBack}, {41, gait::kWalk},
    {75, gait::kStand}, {81, gait::kRight}, {86, gait::kLeft}, {91, gait::kBack}, {96, gait::kWalk}};

int FlyerMove(int mood) {
  int move = gait::kStand;
  for (const MoodBand& band : kFlyerMoves) {
    if (mood >= band.least) move = band.move;
  }
  return move;
}

// One frame of an attacker's doings.
class Bout {
 public:
  Bout(Creature& creature, Creature* other)
      : c_(creature), other_(other), mood_(creature.rndMove), ease_(creature.ang_t) {}

  // One that can both walk and swim fights as a walker until it is in the water.
  bool Swims() const { return c_.CanSwim && (!c_.CanWalk || c_.IsInWater); }

  void FlyerHunts() {
    TakeWing();
    // Taking on the prey's velocity first leaves only the remaining gap for DrawIn to close.
    if (other_) c_.body->SetVelocity(other_->body->Velocity());
    DrawIn(c_.object().Up(), other_ ? kSwoop : kGlide);
    const bool hovers = mood_ >= kHoveringMood;
    // Moods below 25 press forward, those from 25 to 74 circle, and those from 75 back off without
    // attacking.
    SetMove(c_, hovers ? gait::kBack : mood_ < kWaryMood ? gait::kWalk : gait::kRight);
    SetAttack(c_, !hovers);
    SetIdle(c_, hovers ? 1 : 0);
  }

  void SwimmerHunts() {
    DrawIn({}, kDrift);
    SetIdle(c_, 0);
    AimPitch();
    Pursue(Within(1.25f) || Touching(), 10 * ease_);
  }

  void WalkerHunts() {
    // Once touching, it strikes and turns on the spot, whatever the distance between the two
    // origins says.
    if (!Touching()) return Pursue(Within(1.25f), 5 * ease_);
    SetAttack(c_, true);
    c_.AnmTurn(zero, 10 * ease_);
  }

  void FlyerFights() {
    TakeWing();
    // Facing more than 25 degrees away, it holds its place until AnmTurn has brought it round.
    const int move = Aligned() ? FlyerMove(mood_) : gait::kStand;
    if (mood_ < kHoveringMood) {
      DrawIn(c_.object().Up(), kGlide);
      SetAttack(c_, Touching() || Within(1.25f));
      SetMove(c_, move);
      return;
    }
    if (Within(5)) SetAttack(c_, false);
    SetMove(c_, Within(5) ? move : gait::kRun);
    RareIdle();
  }

  void SwimmerFights(const IdleIds& ids) {
    AimPitch();
    const int charge = Aligned() ? gait::kRun : gait::kStand;
    // With a reach of 2 a striking swimmer backs off below 2, holds or advances by mood up to 2.5,
    // and charges from there on if aligned.
    if (Strike(mood_ < kEvenMood && Within(1.5f))) {
      if (Within(1)) return Go(gait::kBack, forward, 10 * ease_);
      if (!Within(1.25f)) return Go(charge, forward, 2 * ease_);
      return Go(mood_ < kWaryMood ? gait::kStand : gait::kWalk, forward, 5 * ease_);
    }
    // Too far away or eager, it closes in; in a higher mood it swims off when near. A mood of
    // exactly 50 does neither and only postures.
    if (!Within(5) || mood_ < kEvenMood) return Manoeuvre(charge, forward, ease_);
    if (mood_ > kEvenMood && Within(1.5f)) return Manoeuvre(gait::kRun, backward, ease_);
    Posture(ids);
  }

  void WalkerFights(const IdleIds& ids) {
    // Both must be in the mood, so that two fighters clash and part together.
    const bool eager = mood_ < kEvenMood && (!other_ || other_->rndMove < kEvenMood);
    // With a reach of 2 the steps change at 2 and 2.5. A wary mood backs off, stands, then walks;
    // a bolder one stands, walks, then runs.
    if (Strike(eager && Within(2))) {
      const bool wary = mood_ < kWaryMood;
      if (Within(1)) return Go(wary ? gait::kBack : gait::kStand, forward, 1);
      if (Within(1.25f)) return Go(wary ? gait::kStand : gait::kWalk, forward, 1);
      return Go(wary ? gait::kWalk : gait::kRun, forward, 1);
    }
    if (!Within(5) || eager) return Manoeuvre(gait::kRun, forward, 1);
    if (mood_ > kEvenMood && Within(2)) return Manoeuvre(gait::kBack, forward, ease_);
    // Circling also covers a fighter in an attacking mood whose opponent is not, since it was not
    // eager above.
    if (mood_ < kHoveringMood && !c_.CanSwim) return Manoeuvre(gait::kWalk, strafe, ease_);
    Posture(ids);
  }

 private:
  bool Within(float reaches) const { return c_.distTGT < reaches * c_.actionDist; }
  bool Touching() const { return TouchesGoal(c_); }
  bool Aligned() const { return std::abs(c_.delta) <= kAlignedDegrees; }

  void AimPitch() { EasePitch(c_, PitchToGoal(c_), 10 * ease_); }
  void RareIdle() { SetIdle(c_, Rng().Range(0, 100) == 0 ? 1 : 0); }

  void TakeWing() {
    c_.AnmTurn(forward, 10 * ease_);
    // The flag is kept both in the animator and on the creature, and both must change for it to
    // count as airborne.
    c_.anm->SetBool(param::kOnGround, false);
    c_.IsOnGround = false;
    AimPitch();
  }

  // Brings its mouth toward a point beside the opponent.
  void DrawIn(Vec3 beside, float share) {
    // Falls back from the opponent's centre to the goal object's position and then to the bare
    // goal point, so the object may vanish in the middle of a fight.
    const Vec3 opponent = other_ ? other_->Center() : c_.objTGT ? c_.objTGT->Position() : c_.posTGT;
    // Taking a share of the gap makes the approach slow down as it closes: with kSwoop a gap of 10
    // asks for 1, and one of 9 for 0.9.
    Nudge(c_, (opponent + beside - MouthOf(c_, 1)) * share);
  }

  void Go(int move, Creature::vect turn, float share) {
    SetMove(c_, move);
    c_.AnmTurn(turn, share);
  }

  void Manoeuvre(int move, Creature::vect turn, float share) {
    Go(move, turn, share);
    RareIdle();
  }

  void Posture(const IdleIds& ids) {
    Go(gait::kStand, forward, ease_);
    c_.AnmIdles(ids);
  }

  // Attacks when it wishes to or touches its opponent, and says whether it does.
  bool Strike(bool wished) {
    // Touching counts even when the mood is against it, so a fighter that is run into strikes
    // back.
    const bool strikes = wished || Touching();
    SetAttack(c_, strikes);
    if (strikes) SetIdle(c_, 0);
    return strikes;
  }

  void Pursue(bool in_range, float lunge_turn) {
    // The attack is on only between one reach and the caller's range. Closer than that it stops
    // and turns in place.
    SetAttack(c_, in_range && !Within(1));
    if (Within(1)) return Go(gait::kStand, zero, 10 * ease_);
    if (in_range) return Go(mood_ < kEvenMood ? gait::kWalk : gait::kRun, forward, lunge_turn);
    // It sprints only when facing prey that is itself running; otherwise it stands and turns. A
    // goal that is no creature counts as running, or it would never be approached.
    const bool prey_runs = !other_ || other_->anm->GetInt(param::kMove) == gait::kRun;
    Go(Aligned() && prey_runs ? gait::kRun : gait::kStand, forward, 2 * ease_);
  }

  Creature& c_;
  Creature* const other_;
  const int mood_;
  const float ease_;
};

}  // namespace

void Creature::AnmHunt(Creature* other) {
  Bout bout(*this, other);
  // Flight is asked about first, so a flyer that can also swim hunts from the air.
  CanFly ? bout.FlyerHunts() : bout.Swims() ? bout.SwimmerHunts() : bout.WalkerHunts();
}

void Creature::AnmBattle(const IdleIds& ids, Creature* other) {
  Bout bout(*this, other);
  CanFly ? bout.FlyerFights() : bout.Swims() ? bout.SwimmerFights(ids) : bout.WalkerFights(ids);
}

}  // namespace world
