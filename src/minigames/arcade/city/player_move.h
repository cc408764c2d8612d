#pragma once

#include "minigames/arcade/city/projectile_data.h"
#include "platform/animation/animator.h"
#include "platform/audio/clip.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"

namespace minigames::DestroySpace {

// The creature. The stick steers it, a button makes it dash, and it damages what it walks into.
class PlayerMove : public platform::Component, public platform::ContactListener {
 public:
  static constexpr int kDashButton = 1;

  // For the animation's footfalls.
  void MoveSoundCall();

  float velocity = 10;
  float velocityFactor = 3;  // of a dash
  float velocityCurrent = 0;
  bool IsDash = false;
  platform::Clip MoveClip, DashClip;
  float DashVolume = 0.1f;  // of the footsteps

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const platform::Contact& contact) override;
  void OnContactStay(const platform::Contact& contact) override;
  void GiveDamage(platform::Object& target, ContactKind kind);

  platform::Handle<platform::Animator> playerAnimator;
  platform::Handle<platform::Body> rig;
  platform::Vec3 MoveVec;
  bool dash_held_ = false;
};

}  // namespace minigames::DestroySpace
