// Standing, going, turning, resting and feeding, as animation parameters. `rndMove` is the mood, 0 to 99.

#include "world/creature/helpers.h"

namespace world {

using namespace platform;

namespace {

// The variant that goes with walking, running and sitting.
constexpr int kGrowl = 1;
constexpr float kLandingPitch = 0.25f;
constexpr float kTakeOffPitch = -0.75f;
// Gains in one frame.
constexpr float kSleepGain = 0.01f;
constexpr float kDrinkGain = 0.025f;
constexpr float kFoodGain = 0.05f;
constexpr float kJuiceGain = 0.1f;
// While it eats: the share of the way to its food that a swimmer drifts, and of the turn toward it.
constexpr float kFeedingEase = 0.01f;
// Degrees off the goal's bearing.
constexpr float kFacing = 45;
constexpr float kBehind = 135;
constexpr float kWidestDetour = 180;

void CeaseAttack(Creature& c) {
  if (c.CanAttack) SetAttack(c, false);
}

// A flyer must come down before it can rest or feed. True while it is doing so.
bool ComesDown(Creature& c) {
  if (!c.CanFly || c.IsOnGround) return false;
  c.anm->SetFloat(param::kPitch, kLandingPitch);
  return true;
}

void Stride(Creature& c, int move, bool growl) {
  SetMove(c, move);
  SetIdle(c, growl ? kGrowl : 0);
}

void Feed(Creature& c, const IdleIds& ids) {
  if (std::abs(c.delta) >= kFacing) return SetIdle(c, 0);
  if (c.rndMove > 50) return SetIdle(c, ids.eat);
  if (c.rndMove <= 10) return c.AnmIdles(ids);
  // It is fed while it chews.
  SetIdle(c, 0);
  Shift(c.Food, kFoodGain);
  if (c.Water < kParched) c.Water += kJuiceGain;
}

void SteerRound(Creature& c, float bearing, float offset, float share) {
  TurnToward(c, bearing + offset, 4 * share);
  if (c.angleAdd <= kWidestDetour) {
    --c.avoidTime;
    return;
  }
  c.angleAdd = 0;
  c.behavior = Behavior::kToPath;
  c.objTGT = nullptr;  // or the new point would at once give way to the old target
  c.FindPath(false);
}

void StepOnTheSpot(Creature& c) {
  const bool too_near =
      (c.CanSwim && c.distTGT < 0.9f * c.actionDist) || (c.CanWalk && c.distTGT < 0.4f * c.actionDist);
  if (std::abs(c.delta) > kBehind || too_near) {
    SetMove(c, gait::kBack);
  } else if (std::abs(c.delta) > kFacing) {
    SetMove(c, c.delta > 0 ? gait::kLeft : gait::kRight);
  }
}

}  // namespace

void Creature::anmStop() {
  CeaseAttack(*this);
  Stride(*this, gait::kStand, false);
}

void Creature::AnmIdles(const IdleIds& ids) {
  CeaseAttack(*this);
  SetMove(*this, gait::kStand);
  if (rndIdle >= 0 && rndIdle <= 4) SetIdle(*this, ids.Variant(rndIdle));
}

void Creature::anmWalk(const IdleIds& ids) {
  CeaseAttack(*this);
  if (CanFly && IsOnGround) {
    anm->SetFloat(param::kPitch, kLandingPitch);
  } else if (CanFly || CanSwim) {
    EasePitch(*this, PitchToGoal(*this), ang_t);
  }
  const bool pauses = CanFly ? rndMove > 95 : rndMove <= 5;
  pauses ? AnmIdles(ids) : Stride(*this, gait::kWalk, !CanFly && rndMove <= 10);
  AnmTurn(vect::forward, CanFly ? 10 * ang_t : ang_t);
}

void Creature::AnmRun() {
  CeaseAttack(*this);
  if (CanSwim) EasePitch(*this, PitchToGoal(*this), 2 * ang_t);
  if (CanFly) {
    const float aimed = MoveTowards(anm->GetFloat(param::kPitch), PitchToGoal(*this), ang_t);
    anm->SetFloat(param::kPitch, IsOnGround ? kTakeOffPitch : aimed);
  }
  Stride(*this, gait::kRun, rndMove > 95);
  AnmTurn(vect::forward, 2 * ang_t);
}

void Creature::AnmSleep(int sleep) {
  CeaseAttack(*this);
  SetMove(*this, gait::kStand);
  if (!ComesDown(*this)) {
    Shift(Stamina, kSleepGain);
    const int seated = rndMove > 95 ? kGrowl : rndMove > 90 ? sleep : 0;
    SetIdle(*this, InState("SitIdle") ? seated : sleep);
  }
  AnmTurn(vect::zero, ang_t);
}

void Creature::AnmDrink(int drink) {
  CeaseAttack(*this);
  SetMove(*this, gait::kStand);
  if (ComesDown(*this)) return;
  SetIdle(*this, drink);
  Shift(Water, kDrinkGain);
}

void Creature::AnmEat(const IdleIds& ids) {
  CeaseAttack(*this);
  SetMove(*this, gait::kStand);
  if (CanSwim) {
    Nudge(*this, (posTGT - MouthOf(*this, 2)) * kFeedingEase);
    EasePitch(*this, PitchToGoal(*this), ang_t);
  }
  if (!ComesDown(*this)) Feed(*this, ids);
  AnmTurn(vect::zero, kFeedingEase);
}

void Creature::AnmTurn(vect type, float angspeed) {
  const float bearing = ToEuler(angTGT).y;
  // It keeps to the side of the bearing that it is already on.
  const float side = delta > 0 ? 1 : -1;
  if (avoidTime > 0) return SteerRound(*this, bearing, type == vect::strafe ? 0 : side * angleAdd, angspeed);
  if (type == vect::zero) StepOnTheSpot(*this);
  const float offset = type == vect::strafe ? 90 : type == vect::backward ? 180 : 0;
  TurnToward(*this, bearing + side * offset, angspeed);
}

}  // namespace world
