#pragma once

#include "platform/core.h"
#include "platform/physics/contact.h"
#include "platform/render/view.h"

namespace minigames::GameJump {

// The tag of the colliders that can be landed on.
inline constexpr char kLandingTag[] = "GameTag3";

// Worth 1, 2 and 3 points.
enum class PlaneType { One, Two, Three };

// A platform that slides sideways, beside a View and a kinematic Body.
class PlaneController : public platform::Component,
                        public platform::VisibilityListener,
                        public platform::ContactListener {
 public:
  void GetStarted();
  // Dips and comes back; then the character may hop again.
  void Bounce();

  PlaneType type = PlaneType::One;
  float speed = 0;
  platform::Vec3 dir;
  bool stopMoving = true;
  float bounceTime = 0.07f, bounceLength = 0.2f;

  platform::Event<> started;

 private:
  void OnFrame() override;
  void OnBecameInvisible() override;
  void OnContactBegin(const platform::Contact& contact) override;
  platform::Routine PlaneBounce();

  platform::Handle<platform::Object> gold_;
  bool isBounce = false;
};

// A coin above a plane, beside a View and a trigger.
class GoldController : public platform::Component,
                       public platform::VisibilityListener,
                       public platform::ContactListener {
  void OnTriggerEnter(platform::Collider& other) override;
  void OnBecameInvisible() override { object().Destroy(); }
};

}  // namespace minigames::GameJump
