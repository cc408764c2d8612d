// What comes of touching: obstacles, the start of a fight, blows and feeding.

#include "world/creature/helpers.h"
#include "world/player.h"

namespace world {

using namespace platform;

namespace {

constexpr float kFightFrames = 500;
constexpr float kRecoilFrames = 50;
constexpr float kFeedingFrames = 25;
// For each unit of the attacker's half length.
constexpr float kBitePush = 2;
constexpr float kBlowPush = 4;
// A herbivore takes this share of a blow that is not a bite.
constexpr float kThickHide = 0.1f;
constexpr float kHitRayLength = 100;
constexpr float kEffectSeconds = 3;
constexpr float kLengthOfFullEffect = 5;

enum class Zone { kBite, kHead, kBody };

struct Impact {
  Vec3 point;
  Vec3 bite_way;  // in which the victim is thrown
  Vec3 blow_way;
};

// The tag is read on the root, but the creature is looked for upward from the touched object. Null
// means that the touch is treated as scenery or ignored.
Creature* CreatureOn(Object& owner) {
  return owner.Root().Tag() == kCreatureTag ? owner.GetInParents<Creature>() : nullptr;
}

// Only an attacker without AI, which is the avatar, forces a fight.
void Meet(Creature& c, Creature& other) {
  c.objCOL = other.object();
  if (c.UseAI || !c.OnAttack) return;
  c.objTGT = other.object();
  other.objTGT = c.object();
  c.behaviorCount = other.behaviorCount = kFightFrames;
  // Equals only contest. Against another species, one that cannot attack takes flight.
  if (c.specie == other.specie) {
    c.behavior = other.behavior = Behavior::kContest;
  } else {
    c.behavior = Behavior::kBattle;
    other.behavior = other.CanAttack ? Behavior::kBattle : Behavior::kToFlee;
  }
}

void Cry(Creature& c, Zone zone, const HitSounds& sounds) {
  // With fewer than two speakers the blow is silent, though its damage still counts.
  if (c.source.size() < 2) return;
  c.source[0]->pitch = Rng().Range(1.0f, 1.5f);
  c.source[0]->PlayOneShot(sounds.pain);
  const Clip& thud = zone == Zone::kBite   ? sounds.Hit_jaw
                     : zone == Zone::kHead ? sounds.Hit_head
                                           : sounds.Hit_tail;
  c.source[1]->PlayOneShot(thud, Rng().Range(0.1f, 0.4f));
}

// The avatar's attack value replaces its DamageMultiplier against other creatures. With a
// multiplier of 30 and an armour of 2 the result is 15, of which a herbivore loses 1.5 unless it
// was bitten.
float DamageFrom(const Creature& victim, const Creature& attacker) {
  const bool by_level = !victim.IsPlayer && attacker.IsPlayer && Player::Instance;
  return (by_level ? Player::Instance->PlayerAttack() : attacker.DamageMultiplier) / victim.ArmorMultiplier;
}

// Takes the other's blow, if it deals one with that part, and turns to look at it.
void Suffer(Creature& c, Creature& other, const Object& part, const HitSounds& sounds, auto locate_impact) {
  // The recoil count lets one swing, which may touch on many frames, hurt only once.
  const bool struck = c.lastHit == 0 && other.OnAttack;
  if (struck && !c.IsPlayer) c.IsPlayerAttack = other.IsPlayer;

  const Zone zone = part.Name() == kJawCollider    ? Zone::kBite
                    : part.Name() == kHeadCollider ? Zone::kHead
                                                   : Zone::kBody;
  // A touch by the attacker's body hurts too, except by a part that shares its name with the
  // victim's own spine object.
  if (struck && (zone != Zone::kBody || part.Name() != SpineOf(c).Name())) {
    // Asked for only once a blow has landed, which spares the trigger variant a ray cast on every
    // touch.
    const Impact impact = locate_impact();
    const Vec3 push = zone == Zone::kBite ? impact.bite_way * kBitePush : impact.blow_way * kBlowPush;
    c.SpawnBlood(impact.point);
    // An attacker with a half length of 3 gives an impulse of 6 with a bite and 12 with a blow. A
    // victim in the water is not pushed.
    if (!c.IsInWater) c.body->AddForce(push * other.boxscale.z, Push::kImpulse);
    c.lastHit = kRecoilFrames;
    // A dead body still bleeds, moves and recoils, but neither cries nor loses health.
    if (c.IsDead) return;
    Cry(c, zone, sounds);
    const float share = c.Herbivorous && zone != Zone::kBite ? kThickHide : 1;
    Shift(c.Health, -DamageFrom(c, other) * share, c.MaxHealth);
  }

  // It does not look away from something it is already watching, nor steer round its own goal.
  if (c.objTGT.Get() != &other.object() && IsZero(c.lookTGT)) {
    c.lookTGT = other.Position();
    Avoid(c);
  }
}

}  // namespace

void Creature::ManageCollision(const Contact& col, const HitSounds& sounds) {
  Creature* other = CreatureOn(col.OtherOwner());
  if (!other) {
    // Lower contacts are taken for ground: with its origin at 10 and a withersSize of 2, only a
    // touch above 11 is an obstacle.
    const bool at_body_height = col.point.y > Position().y + withersSize / 2;
    if (&col.OtherOwner() == objTGT.Get() || !at_body_height) return;
    objCOL = col.OtherOwner();
    Avoid(*this);
    return;
  }
  Meet(*this, *other);
  // Returning here keeps the feeding from being handled as a blow as well. The shorter recoil
  // spaces the spurts of blood 25 frames apart.
  if (IsDead && lastHit == 0 && other->IsConstrained) {
    // It is being eaten.
    SpawnBlood(col.point);
    body->AddForce(-col.normal, Push::kImpulse);
    lastHit = kFeedingFrames;
    return;
  }
  // A bite drags its victim in.
  Suffer(*this, *other, col.OtherObject(), sounds, [&] {
    return Impact{col.point, -col.normal, col.normal};
  });
}

void Creature::ManageCollision(Collider& col, const HitSounds& sounds) {
  Creature* other = CreatureOn(col.object());
  if (!other) return;
  Meet(*this, *other);
  // Placed after Meet, so an avatar's attack can still start a fight through a trigger, although
  // it takes no damage this way.
  if (IsPlayer || IsDead) return;
  // The exchange runs only when the other is the player, and lets the message and the count
  // through once until IsClosed is cleared.
  if (other->IsPlayer && !std::exchange(IsClosed, true)) {
    Events().quest_message.Raise(object(), kApproachedMessage);
    CountEncounter(*this);
  }
  Suffer(*this, *other, col.object(), sounds, [&] {
    const Vec3 from = col.object().Position();
    // A trigger gives no contact point or normal, so the push runs from the striking part toward
    // the body, for bites as well.
    const Vec3 way = Normalized(FirstChild(object()).Position() - from);
    return Impact{GetHitPoint(from, way), way, way};
  });
}

Vec3 Creature::GetHitPoint(Vec3 startPos, Vec3 dire) const {
  const std::optional<Hit> hit =
      Raycast({startPos, dire}, kHitRayLength, {.layers = LayerMask::Of(kDefaultLayer)});
  // A ray that misses, or meets something else first, leaves a point at withers height above the
  // origin.
  return hit && hit->HitObject().IsWithin(object()) ? hit->point : Position() + kUp * withersSize;
}

void Creature::SpawnBlood(Vec3 position) {
  if (!EffectPool || !manager->blood) return;
  Object& effect = EffectPool->Spawn(manager->blood, position, Euler(-90, 0, 0));
  // A half length of 5 shows the effect at full size, and 2.5 at half.
  effect.SetLocalScale(boxscale.z / kLengthOfFullEffect);
  EffectPool->Return(effect, kEffectSeconds);
}

void Creature::TakeDamageAnim() {
  if (lastHit > 0) --lastHit;
}

}  // namespace world
