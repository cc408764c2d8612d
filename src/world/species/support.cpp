/*
 * Sets in each physics step what bears a creature, by its family. Each routine chooses mass and
 * damping from water, ground and health, then either pulls the body to posY or lets it fall. They
 * also tell the animator about the ground, and for some families force the gait. Forces go through
 * Species::AddForce and so grow with Size.
 */
#include "world/species/support.h"

#include "world/species/species.h"

namespace world {

using namespace platform;

namespace {

constexpr float kWadingMass = 2;
constexpr float kFlightDamping = 1;
constexpr float kSwimDamping = 1;
constexpr float kLeapDamping = 0.1f;
constexpr float kLevellingShare = 0.1f;  // of a grounded flyer's bank and pitch, in each step
// For each unit of Size.
constexpr float kFlyerBuoyancy = 128;
constexpr float kStroke = 10;
constexpr float kFastStroke = 25;
constexpr float kSideStroke = 5;

void SetBulk(Species& s, float damping, float mass = 1) {
  s.body->mass = mass;
  s.body->linear_damping = s.body->angular_damping = damping;
}

// The gap to posY is added as speed: at Size 1, a body 0.5 too low gains 0.5 upward, and one too
// high is drawn down.
void HoldAtHeight(Species& s) { s.AddForce(kUp * (s.posY - s.body->Position().y), Push::kVelocityChange); }
void Fall(Species& s) { s.AddForce(kUp * -s.Record().fall, Push::kAcceleration); }
void ReportGround(Species& s, bool on_ground) { s.anm->SetBool(param::kOnGround, on_ground); }
bool IsHeldUp(const Species& s) { return s.IsInWater || s.IsOnGround || s.IsOnWater; }

void SupportWalker(Species& s) {
  SetBulk(s, Species::kGroundDamping, s.IsInWater ? kWadingMass : 1);
  // A living walker under water is made to run, whatever gait was asked for.
  if (s.IsInWater && s.Health > 0) s.anm->SetInt(param::kMove, gait::kRun);
  IsHeldUp(s) ? HoldAtHeight(s) : Fall(s);
}

void SupportJumper(Species& s) {
  SupportWalker(s);
  // In the air `dir` is left alone, so a jump keeps the heading it had at take-off.
  if (!IsHeldUp(s)) return ReportGround(s, false);
  // Afloat and off the ground, the animator keeps its last report.
  if (s.IsInWater || s.IsOnGround) ReportGround(s, true);
  s.dir = Flat(s.object().Forward());
}

void SupportFlyer(Species& s) {
  const bool alive = s.Health != 0;
  const bool flying = alive && !s.IsOnGround;
  ReportGround(s, s.IsOnGround);
  SetBulk(s, flying ? kFlightDamping : Species::kGroundDamping);
  if (!flying) {
    s.roll = Lerp(s.roll, 0, kLevellingShare);
    s.pitch = Lerp(s.pitch, 0, kLevellingShare);
  }
  if (s.IsInWater) {
    // A living flyer is driven up out of the water; a dead one is held at posY.
    alive ? s.AddForce(kUp * kFlyerBuoyancy, Push::kAcceleration) : HoldAtHeight(s);
    s.anm->SetInt(param::kMove, gait::kStand);
  } else if (s.IsOnGround) {
    HoldAtHeight(s);
  } else if (!alive) {
    // A living flyer in the air gets no force here; its chain has to carry it.
    Fall(s);
  }
}

// Seen from the root bone.
Vec3 Stroke(const Species& s) {
  switch (s.Gait()) {
    case gait::kStand:
      return {};
    case gait::kWalk:
      return kForward * kStroke;
    case gait::kBack:
      return kForward * -kStroke;
    case gait::kLeft:
      // Left and right share one vector with opposite signs, so a record gives its sidestep once.
      return s.Record().sidestep * kSideStroke;
    case gait::kRight:
      return s.Record().sidestep * -kSideStroke;
    default:
      return kForward * kFastStroke;
  }
}

void Aim(Species& s, bool turn) {
  if (turn) s.TurnToHeading();
  s.pitch = Lerp(s.pitch, 90 * s.anm->GetFloat(param::kPitch), s.ang_t);
}

void SupportSwimmer(Species& s) {
  const bool alive = s.Health != 0;
  s.OnJump = !s.IsInWater && !s.IsOnGround;
  if (s.IsInWater) {
    SetBulk(s, kSwimDamping);
    ReportGround(s, false);
    // A dead swimmer drifts under damping alone, with no stroke and no hold.
    if (!alive) return;
    Aim(s, true);
    // The root bone's tilt is included, so a dive bent into the skeleton also aims the thrust.
    s.AddForce(s.RootRotation() * Stroke(s) * s.anm->speed);
    s.IsOnLevitation = true;
  } else if (s.IsOnGround) {
    SetBulk(s, Species::kGroundDamping);
    ReportGround(s, true);
    HoldAtHeight(s);
  } else {
    SetBulk(s, kLeapDamping);
    // In a leap the pitch still follows its parameter, but a steered swimmer is not turned to the
    // heading, as it is under water.
    if (alive) Aim(s, !s.Record().steering);
    Fall(s);
  }
}

}  // namespace

void Support(Species& species) {
  switch (species.Record().family) {
    case Family::kFlyer:
      return SupportFlyer(species);
    case Family::kSwimmer:
      return SupportSwimmer(species);
    case Family::kSmallBiped:
    case Family::kGalli:
      return SupportJumper(species);
    default:
      return SupportWalker(species);
  }
}

}  // namespace world
