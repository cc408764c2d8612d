#include "scenes/walk/creatures/footwork.h"

#include "scenes/walk/creatures/plan.h"

namespace scenes {

using namespace platform;

namespace {

// Held against a tree or turning on the spot, it still treads.
constexpr float kSlowestPace = 0.45f;
constexpr float kFastestPace = 1.5f;
constexpr float kPlantingRate = 8;  // shares a second
constexpr float kWidestGap = 1.5f;
constexpr float kTurnLagSeconds = 0.08f;

}  // namespace

void Footwork::OnFrame() {
  if (!creature_.IsActive) return;
  Animator& animator = *creature_.anm;
  const Vec3 velocity = creature_.body->Velocity();
  animator.SetFloat(kPaceParameter, glm::dot(velocity, object().Forward()) / walking_speed_);

  const auto gait = speeds_.find((animator.InTransition() ? animator.Next() : animator.Current()).name);
  const float pace = gait == speeds_.end() ? 1 : glm::length(velocity) / gait->second;
  animator.speed = creature_.AnimSpeed * std::clamp(pace, kSlowestPace, kFastestPace);
}

void Footwork::OnEnable() {
  planted_ = 0;
  shown_yaw_.reset();
}

void Footwork::OnAfterFrame() {
  // The species turns and tilts the body itself; a shove from a contact would only tip it over.
  creature_.body->lock_rotation = Axes::All();
  // An inactive creature's animator may not have undone the last frame's changes.
  if (!creature_.IsActive) return;
  SmoothTurn();
  if (creature_.manager->t) SetDown(creature_.manager->t->GroundY(creature_.Position()));
}

// The body turns in physics steps, of which a frame has now one and now two.
void Footwork::SmoothTurn() {
  const float yaw = creature_.Yaw();
  shown_yaw_ = LerpAngle(shown_yaw_.value_or(yaw), yaw, 1 - std::exp(-Time::Delta() / kTurnLagSeconds));
  figure_.SetLocalRotation(Euler(0, DeltaAngle(yaw, *shown_yaw_), 0) * figure_.LocalRotation());
}

void Footwork::SetDown(float ground) {
  const world::Creature& c = creature_;
  const float gap = ground - c.Position().y;
  const bool out_of_depth = ground + c.body->LocalCenterOfMass().y < c.waterY;
  // A walker that bounds over a crest stays planted; one that leaps or flies does not.
  const bool walker = !c.CanFly && !c.CanJump && !c.CanSwim;
  const bool standing = (c.IsOnGround || (walker && gap > -kWidestGap)) && !out_of_depth;
  const bool leaving = gap < 0 && (c.OnJump || (c.CanFly && c.anm->GetFloat(world::param::kPitch) < 0));
  planted_ = MoveTowards(planted_, standing && !leaving ? 1 : 0, kPlantingRate * Time::Delta());
  figure_.Move(kUp * std::clamp(gap, -kWidestGap, kWidestGap) * planted_);
}

}  // namespace scenes
