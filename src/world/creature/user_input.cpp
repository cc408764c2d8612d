// From the stick and the buttons to the avatar's animation parameters.

#include "platform/input/input.h"
#include "world/creature/helpers.h"

namespace world {

using namespace platform;

namespace {

// Counted in calls of GetUserInputs, not in seconds.
constexpr float kHuntFrames = 500;
constexpr Vec2 kStrongStick{0.6f, 0.8f};
constexpr float kPitchReturn = 0.01f;
constexpr float kSideLean = 45;
// Gains in one frame of drinking, eating or sleeping.
constexpr float kMeterGain = 0.05f;
constexpr float kHealthGain = 0.1f;
// Beyond its own half length.
constexpr float kCarcassReach = 5;

// Runs before the input is read, so a behavior without a count falls back to kPlayer here and is
// set again by its button while that is held.
void CountBehaviorDown(Creature& c) {
  if (c.behavior == Behavior::kRepose && IsMoving(c)) {
    c.behavior = Behavior::kPlayer;
  } else if (c.behaviorCount > 0) {
    --c.behaviorCount;
  } else {
    c.objTGT = nullptr;
    c.behaviorCount = 0;
    c.behavior = Behavior::kPlayer;
  }
}

void ComeToRest(Creature& c) {
  TurnToward(c, c.Yaw(), c.ang_t);
  c.anmStop();
  if (c.CanFly || c.CanSwim) c.anm->SetFloat(param::kPitch, 0);
}

// Holding the button renews the count, so the hunt outlasts its release by up to 500 frames.
// SetAttack is also called with false, which ends the attack.
void ReadAttack(Creature& c, const Input& input) {
  const bool attack = input.ButtonHeld(button::kAttack);
  SetAttack(c, attack);
  if (!attack) return;
  c.behaviorCount = kHuntFrames;
  c.behavior = Behavior::kHunt;
}

// Diving wins when both buttons are held. Without either, the pitch creeps back to level: from 1
// it takes about 100 frames.
void ReadPitch(Creature& c, const Input& input) {
  if (c.CanFly && input.ButtonHeld(button::kDive)) {
    EasePitch(c, 1, c.ang_t);
  } else if (c.CanFly && input.ButtonHeld(button::kRoar)) {
    EasePitch(c, -1, c.ang_t);
  } else {
    c.anm->SetFloat(param::kPitch, MoveTowards(c.anm->GetFloat(param::kPitch), 0, kPitchReturn));
  }
}

int RestingGait(Creature& c, const Input& input, float camera_yaw) {
  if (!c.IsOnGround && c.CanSwim) {
    // It swims on while it dives or rises.
    const bool level = c.anm->GetFloat(param::kPitch) == 0;
    return level || input.KeyHeld(Key::kRightMouse) ? gait::kStand : gait::kWalk;
  }
  // A flyer in the air skips this and keeps the turn it had.
  if (c.IsOnGround || !c.CanFly) {
    c.delta = Wrap(c.Yaw() - camera_yaw);
    TurnToward(c, c.Yaw(), c.ang_t);
  }
  return gait::kStand;
}

int ReadGait(Creature& c, const Input& input) {
  if (c.CanJump && c.IsOnGround && input.ButtonHeld(button::kJump)) return gait::kJump;
  const Vec2 stick = input.Stick();
  const float camera_yaw = ToEuler(c.manager->object().Rotation()).y;
  if (stick == Vec2()) return RestingGait(c, input, camera_yaw);

  // With x as the first argument the angle is measured from straight ahead: stick (0, 1) gives 0,
  // the camera's own yaw, and (1, 0) gives 90 degrees to its right.
  TurnToward(c, camera_yaw + Degrees(std::atan2(stick.x, stick.y)), c.ang_t);
  // Sideways counts both ways but only forward counts along y, so a stick pulled straight back is
  // never strong.
  const bool strong = std::abs(stick.x) > kStrongStick.x || stick.y > kStrongStick.y;
  // In the air the two gaits trade places: a strong stick sends kWalk and a light one kRun.
  if (!c.CanSwim && c.CanFly && !c.IsOnGround) return strong ? gait::kWalk : gait::kRun;
  if (!c.CanSwim) c.delta = stick.x < 0 ? -kSideLean : kSideLean;
  return strong ? gait::kRun : gait::kWalk;
}

void Drink(Creature& c, int id) {
  if (!c.IsOnWater) return;
  SetIdle(c, id);
  // At a full meter the behavior is left alone, though the animation and the healing go on.
  if (c.Water < kFullMeter) c.behavior = Behavior::kWater;
  Shift(c.Water, kMeterGain);
  Shift(c.Health, kHealthGain, c.MaxHealth);
  c.posTGT = c.Position();
}

// Without a goal this call only looks for food, and eating starts on a later one. The goal then
// lasts until ReadAction clears it.
void Eat(Creature& c, int id) {
  if (IsZero(c.posTGT)) {
    c.FindPlayerFood(true);
    return;
  }
  SetIdle(c, id);
  c.behavior = Behavior::kFood;
  Shift(c.Food, kMeterGain);
  if (c.Water < kParched) c.Water += kMeterGain;
  Shift(c.Health, kHealthGain, c.MaxHealth);
}

// One action a frame, the first match winning, so the order of the tests is the priority of the
// buttons.
void ReadAction(Creature& c, const Input& input, const IdleIds& ids) {
  if (input.KeyHeld(Key::kE)) {
    // Drawn on the press alone, so the variant holds while the key is down. With three ids set the
    // draw is 1 to 3, so a species must fill its ids from idle1 on without a gap.
    if (input.KeyPressed(Key::kE)) c.rndIdle = Rng().Range(1, ids.VariantCount() + 1);
    SetIdle(c, ids.Variant(c.rndIdle));
  } else if (input.ButtonHeld(button::kDrink)) {
    Drink(c, ids.drink);
  } else if (input.ButtonHeld(button::kEat)) {
    Eat(c, ids.eat);
  } else if (input.ButtonHeld(button::kSleep)) {
    SetIdle(c, IsMoving(c) ? 0 : ids.sleep);
  } else if (ids.rise != 0 && input.ButtonHeld(button::kJump)) {
    SetIdle(c, ids.rise);
  } else {
    SetIdle(c, input.ButtonHeld(button::kRoar) ? c.RoarAniID : 0);
    // Forgetting the place makes the next meal start from a fresh search.
    c.posTGT = {};
  }
}

// The goal is the mouth itself, not a leaf: any tree within withersSize of it will do.
bool FindLeaves(Creature& c) {
  const Vec3 head = MouthOf(c, 0);
  if (OverlapSphere(head, c.withersSize, {.layers = c.manager->treeLayer}).empty()) return false;
  c.posTGT = head;
  return true;
}

bool FindGrassUnderfoot(Creature& c) {
  const Manager& manager = *c.manager;
  const Vec3 at = c.Position();
  c.DropGoal();
  if (!manager.t || !manager.HasGrass(manager.GrassCell(at))) return false;
  c.posTGT = {at.x, manager.t->Height(at), at.z};
  return true;
}

// Takes the first carcass in reach, not the nearest. With a half length of 3 the reach is 8 from
// the mouth. Finding none drops the goal even when take is false.
bool FindCarcass(Creature& c, bool take) {
  for (Creature* dead : c.manager->deadList.Members()) {
    if (!dead->IsDead || glm::distance(dead->Position(), MouthOf(c, 0)) > c.boxscale.z + kCarcassReach)
      continue;
    if (take) {
      c.objTGT = dead->object();
      c.posTGT = dead->Center();
    }
    return true;
  }
  c.DropGoal();
  return false;
}

}  // namespace

void Creature::GetUserInputs(const IdleIds& ids) {
  if (AnimSpeed == 0) return;
  CountBehaviorDown(*this);
  if (!IsPlayer) return ComeToRest(*this);

  const Input& input = Service<Input>();
  Events().food_in_reach.Raise(FindPlayerFood(false));
  if (CanAttack) ReadAttack(*this, input);
  OnCrouch = IsOnGround && input.KeyHeld(Key::kLeftControl);
  if (OnCrouch) crouch = Lerp(crouch, crouch_max * Size, ang_t);
  // The pitch must be read before the gait, since RestingGait decides by it whether a swimmer
  // moves on.
  if (CanFly || CanSwim) ReadPitch(*this, input);
  SetMove(*this, ReadGait(*this, input));
  ReadAction(*this, input, ids);

  OnHeadMove = false;
  // Goes by the clip that is playing, not by the button, so stamina returns only once the creature
  // really sleeps.
  if (InState("Sleep")) {
    behavior = Behavior::kRepose;
    Shift(Stamina, kMeterGain);
  }
}

// isEat matters only for a carcass; both searches for plants set the goal either way.
bool Creature::FindPlayerFood(bool isEat) {
  if (!Herbivorous) return FindCarcass(*this, isEat);
  return manager->t && withersSize > kBrowserHeight ? FindLeaves(*this) : FindGrassUnderfoot(*this);
}

}  // namespace world
