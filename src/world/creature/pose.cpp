// The bends of spine and head, and how the body meets ground and water.

#include "world/creature/helpers.h"

namespace world {

using namespace platform;

namespace {

// Slow easing takes this share of RotateBone's step.
constexpr float kSlow = 0.1f;
// Beyond this distance the player's creature lets go of its target in Look.
constexpr float kAvatarLookRange = 50;

constexpr float kEscapeSpeed = 5;
constexpr float kCliffEscapeSpeed = 1000;
constexpr float kSlideAcceleration = 100;
constexpr float kQuickTilt = 0.1f;
constexpr float kMostPitch = 30;
constexpr float kMostRoll = 10;

void Relax(Creature& c, float share) {
  for (float* value : {&c.pitch, &c.roll, &c.crouch}) *value = Lerp(*value, 0, share);
  // Angles take the short way round through LerpAngle; the three values above are eased as plain
  // numbers.
  for (float* angle : {&c.headX, &c.headY, &c.spineX, &c.spineY}) *angle = LerpAngle(*angle, 0, share);
}

void ChooseLookTarget(Creature& c) {
  const bool fighting =
      SeeksPrey(c.behavior) || c.behavior == Behavior::kBattle || c.behavior == Behavior::kContest;
  if (c.objTGT && fighting) {
    c.lookTGT = c.objTGT->Position();
  } else if (c.objTGT && c.Herbivorous && c.behavior == Behavior::kFood) {
    // The feeding herbivore looks at the spot it eats from, not at objTGT.
    c.lookTGT = c.posTGT;
  } else if (c.loop == 0) {
    c.lookTGT = {};
  }
}

void BendIntoTurn(Creature& c, float max_x, float step) {
  // Bends in proportion to the turn still to make: with max_x at 60 and 90 degrees to go, the
  // spine aims at 60 * 90 / 360 = 15.
  c.spineX = MoveTowardsAngle(c.spineX, max_x * Wrap(c.Yaw() - c.anm->GetFloat(param::kTurn)) / 360, step);
}

// The head only follows the spine, as a swimmer's does.
void BendAsOne(Creature& c, float max_x, float max_y, float t) {
  // This must come first, since the roll and the head below are taken from the new spineX.
  BendIntoTurn(c, max_x, t);
  if (!c.IsOnGround || c.IsInWater) {
    // The animator's pitch runs from -1 to 1, hence the 90. With max_y at 60, a level body and a
    // parameter of 1, the spine aims at 60 * -90 / 180 = -30.
    c.spineY = LerpAngle(c.spineY, max_y * Wrap(c.pitch - 90 * c.anm->GetFloat(param::kPitch)) / 180, t);
    c.roll = LerpAngle(c.roll, -c.spineX, kSlow);
  } else {
    c.pitch = Lerp(c.pitch, 0, t * kSlow);
    c.spineY = LerpAngle(c.spineY, 0, t * kSlow);
    c.roll = LerpAngle(c.roll, 0, t * kSlow);
  }
  c.headX = LerpAngle(c.headX, c.spineX, t);
  c.headY = LerpAngle(c.headY, c.spineY, t);
}

// Needs HeadPos, which RotateBone checks before it calls this.
void Look(Creature& c, float step) {
  Vec3 point = c.lookTGT;
  if (const Creature* other = c.TargetCreature()) {
    if (c.IsPlayer && (other->IsDead || glm::distance(c.Position(), other->Position()) > kAvatarLookRange)) {
      c.objTGT = nullptr;
    } else {
      point = other->Center();
    }
  }
  const Vec3 off = ToEuler(c.object().Rotation()) - ToEuler(LookRotation(point - c.HeadPos->Position()));
  // The head reaches yaw_max when the point is 180 - yaw_max degrees off: with 60, a point 60
  // degrees off turns it 30 and one 120 off turns it 60. yaw_max must stay below 180, and
  // pitch_max below 90, or the divisor is no longer positive.
  c.headX = MoveTowardsAngle(c.headX, c.yaw_max * Wrap(off.y) / (180 - c.yaw_max), step);
  c.headY = MoveTowardsAngle(c.headY, c.pitch_max * Wrap(off.x) / (90 - c.pitch_max), step);
}

void Glance(Creature& c, float share) {
  const bool turning = RoundToInt(c.anm->GetFloat(param::kTurn)) != RoundToInt(c.Yaw());
  auto reached = [](float angle, float target) {
    return RoundToInt(100 * angle) == RoundToInt(100 * target);
  };
  // A new glance is drawn only once the head has come within about a hundredth of the last one, so
  // that it settles before it wanders on.
  if (!turning && c.loop == 0 && reached(c.headX, c.rndX) && reached(c.headY, c.rndY)) {
    const float reach = c.IsPlayer ? 0.2f : 0.5f;
    c.rndX = Rng().Range(-reach, reach) * c.yaw_max;
    c.rndY = Rng().Range(-reach, reach) * c.pitch_max;
  }
  c.headX = LerpAngle(c.headX, turning ? c.spineX : c.rndX, share);
  c.headY = LerpAngle(c.headY, turning ? 0 : c.rndY, share);
}

struct Ground {
  float height = 0;
  Vec3 normal = kUp;  // that tilts the living
  Vec3 slope = kUp;   // that makes them slide, and tilts the dead; terrain counts as level
};

Ground SampleGround(const Creature& c) {
  const Manager& manager = *c.manager;
  const Vec3 at = c.Position();
  if (!manager.UseRaycast && manager.t)
    return {manager.t->GroundY(at), manager.t->Normal(manager.t->Fraction(at))};
  // Starting a withers height above the origin lets the ray find ground that the feet have sunk
  // into; it reaches equally far below.
  const std::optional<Hit> hit = Raycast({at + kUp * c.withersSize, -kUp}, 2 * c.withersSize,
                                         {.layers = manager.walkableLayer, .ignore = &c.object()});
  return hit ? Ground{hit->point.y, hit->normal, hit->normal} : Ground{-at.y};
}

void SetLocks(Creature& c) {
  Body& body = *c.body;
  body.max_escape_speed = c.IsDead || c.IsConstrained ? 0 : kEscapeSpeed;
  // Height is locked only on the ground, so a constrained creature in the air can still fall.
  body.lock_position = {c.IsConstrained, c.IsConstrained && c.IsOnGround, c.IsConstrained};
  body.lock_rotation = c.IsConstrained ? Axes::All() : Axes{};
}

// The body laid on a surface, its heading kept.
Quat LaidOn(const Creature& c, Vec3 normal) {
  return LookRotation(glm::cross(c.object().Right(), normal), normal);
}

Quat LeaningOn(const Creature& c, Vec3 normal) {
  const Vec3 angles = ToEuler(LaidOn(c, normal));
  // Wrapping must come before the clamp: an angle of 350 means -10, but unwrapped it would be
  // clamped to 30.
  return Euler(std::clamp(Wrap(angles.x), -kMostPitch, kMostPitch), c.Yaw(),
               std::clamp(Wrap(angles.z), -kMostRoll, kMostRoll));
}

}  // namespace

// Eases the bends one step toward their goals. A reset overrides everything else, and the look
// target is chosen before the branches because Look relies on it.
void Creature::RotateBone(float maxX, float maxY, bool CanMoveHead, float t) {
  if (AnimSpeed == 0) return;
  const float slow = t * kSlow;
  if (OnReset) return Relax(*this, slow);
  ChooseLookTarget(*this);
  if (!CanMoveHead) return BendAsOne(*this, maxX, maxY, t);

  // The player's creature, one that stands and one in a tail attack straighten the spine instead
  // of bending it into a turn.
  if (!IsPlayer && IsMoving(*this) && !OnTailAttack) {
    BendIntoTurn(*this, maxX, t);
  } else {
    spineX = MoveTowardsAngle(spineX, 0, slow);
  }
  spineY = LerpAngle(spineY, 0, slow);
  crouch = Lerp(crouch, 0, slow);
  // The head is left as it is during its own move, though the spine has been eased.
  if (OnHeadMove) return;
  !IsZero(lookTGT) && HeadPos ? Look(*this, t) : Glance(*this, slow);
}

// Works out ground and water contact first, since the locks, the slide and the tilt all depend on
// those flags. The height is only noted in posY; the body is not moved to it here.
void Creature::GetGroundPos(IkType ikType) {
  const Ground ground = SampleGround(*this);
  const float y = Position().y;
  const float center_y = Center().y;
  IsOnGround = y - Size <= ground.height;
  // With the origin at 1 and the centre at 3, a surface at 2 means on water and one at 4 means in
  // water; the two never hold together.
  IsOnWater = y < waterY && center_y > waterY;
  IsInWater = center_y < waterY;
  SetLocks(*this);

  // The y of a unit normal is the cosine of the slope, so a smaller value is steeper: with
  // MaxSlope at 0.7, ground of about 46 degrees counts as steep.
  const bool steep = ground.slope.y <= manager->MaxSlope;
  if (steep && !IsInWater && !IsDead) {
    const Vec3 downhill(ground.slope.x, -manager->MaxSlope, ground.slope.z);
    body->AddForce(downhill * (1 - manager->MaxSlope) * kSlideAcceleration, Push::kAcceleration);
  }

  auto tilt = [&](Quat target, float share) {
    object().SetRotation(Lerp(object().Rotation(), target, share));
  };
  const Quat upright = Euler(0, Yaw(), 0);
  // Touching something makes the body tilt at the quick rate.
  const float share = objCOL ? kQuickTilt : ang_t;
  if (IsInWater || (IsOnWater && !IsOnGround)) {
    tilt(upright, ang_t);
    // Puts the centre of mass, not the origin, level with the surface.
    posY = waterY - body->LocalCenterOfMass().y;
  } else if (!IsOnGround) {
    if (steep) {
      // These must follow SetLocks, which would otherwise overwrite them. They free a creature
      // stuck against a cliff to move, and keep it from toppling.
      body->max_escape_speed = kCliffEscapeSpeed;
      body->lock_position = {};
      body->lock_rotation = {.x = true, .z = true};
      Avoid(*this);
    }
    tilt(upright, share);
    posY = y;
  } else {
    // The dead, and the types up to Convex, lie flat on the surface; the rest lean within the
    // limits on pitch and roll.
    if (IsDead || ikType <= IkType::Convex) {
      tilt(LaidOn(*this, IsDead ? ground.slope : ground.normal), kQuickTilt);
    } else {
      tilt(LeaningOn(*this, ground.normal), share);
    }
    posY = ground.height;
  }
}

}  // namespace world
