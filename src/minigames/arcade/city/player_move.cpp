/*
 * Moves the creature and deals its damage. Each frame updates the dash speed and the heading; each
 * physics step combines that speed with the stick into `MoveVec` and gives it to the body.
 * Contacts read the same `MoveVec` to tell whether the creature is moving enough to hurt, then
 * pass a hit to the component that matches the layer touched.
 */
#include "minigames/arcade/city/player_move.h"

#include "minigames/arcade/city/audio_manager.h"
#include "minigames/arcade/city/destructible.h"
#include "minigames/arcade/city/extensions.h"
#include "minigames/arcade/city/human.h"
#include "minigames/arcade/city/props.h"
#include "minigames/arcade/city/vehicle.h"
#include "platform/input/input.h"
#include "platform/ui/touch_controls.h"

namespace minigames::DestroySpace {

using namespace platform;

namespace {

constexpr float kTurnSpeed = 100;
constexpr float kDashDecay = 2;  // cruising speeds a second
constexpr float kDownwardSpeed = 5;
constexpr float kLeastHarmfulSpeed = 0.05f;

// The keyboard moves the stick too, so hiding the controls is not enough to stop it.
Vec2 Steering() { return Service<TouchControls>().Enabled() ? Service<Input>().Stick() : Vec2(); }

// An object on the right layer but without the component is passed over.
template <class T>
void Strike(Object& target, const ProjectileData& hit) {
  if (T* component = target.Get<T>()) component->Damage(hit);
}

}  // namespace

void PlayerMove::OnStart() {
  playerAnimator = object().Get<Animator>();
  rig = object().Get<Body>();
}

void PlayerMove::MoveSoundCall() { PlayOnce(MoveClip, DashVolume); }

void PlayerMove::OnFrame() {
  // Comparing with the last frame makes a dash start on the press, so holding the button does not
  // start another.
  const bool was_held = std::exchange(dash_held_, Service<Input>().ButtonHeld(kDashButton));
  if (dash_held_ && !was_held && !IsDash) {
    velocityCurrent = velocity * velocityFactor;
    IsDash = true;
    PlayOnce(DashClip);
    playerAnimator->SetTrigger("Dash");
  }

  // At the default values a dash starts at 30 and loses 20 a second, so it is back at 10 after
  // about one second. The other branch then removes any overshoot and ends the dash.
  if (velocity < velocityCurrent) {
    velocityCurrent -= Time::Delta() * velocity * kDashDecay;
  } else {
    IsDash = false;
    velocityCurrent = velocity;
  }

  if (const float turn = Steering().x) object().Turn(AngleAxis(turn * kTurnSpeed * kPhysicsStepSeconds, kUp));
}

void PlayerMove::OnPhysicsStep() {
  const Vec2 stick = Steering();
  const bool moves = stick != Vec2() || IsDash;
  playerAnimator->SetBool("Move", moves);
  if (!moves) {
    // With no sideways part left in `MoveVec`, GiveDamage ignores contacts while the creature
    // stands still.
    MoveVec = -kUp;
    return rig->SetVelocity({});
  }
  // A dash with the stick at rest runs forward; with the stick pulled back it runs backward.
  const float forward = stick.y == 0 && IsDash ? 1 : stick.y;
  playerAnimator->SetFloat("MoveSpeed", forward);
  MoveVec = forward * velocityCurrent * Flat(object().Forward()) - kDownwardSpeed * kUp;
  rig->SetVelocity(MoveVec);
}

void PlayerMove::OnContactBegin(const Contact& contact) {
  GiveDamage(contact.OtherObject(), ContactKind::kStart);
}

void PlayerMove::OnContactStay(const Contact& contact) {
  GiveDamage(contact.OtherObject(), ContactKind::kStay);
}

void PlayerMove::GiveDamage(Object& target, ContactKind kind) {
  // The vertical part is left out because the constant downward speed would pass the limit by
  // itself.
  if (std::max(std::abs(MoveVec.x), std::abs(MoveVec.z)) <= kLeastHarmfulSpeed) return;
  const ProjectileData kick{.sourceName = kPlayerSource,
                            .direction = object().Forward(),
                            .damage = 100,
                            .strength = 5,
                            .CollsionType = kind};
  switch (TargetOn(target.Layer())) {
    case Target::kHuman:
      return Strike<Human>(target, kick);
    case Target::kProps:
      return Strike<Props>(target, kick);
    case Target::kVehicle:
      // The contact may be with a part of the vehicle, so the component is sought on the topmost
      // ancestor in the layer.
      return Strike<Vehicle>(ObjectExtensions::FindTopParentInCurrentLayer(target, target.Layer()),
                             {.sourceName = kPlayerSource, .damage = 30, .CollsionType = kind});
    case Target::kDestructible:
      return Strike<Destructible>(target, {.sourceName = kPlayerSource, .damage = 20, .CollsionType = kind});
    case Target::kNone:
      return;
  }
}

}  // namespace minigames::DestroySpace
