#pragma once

#include "platform/audio/clip.h"
#include "platform/core.h"
#include "platform/math/curve.h"
#include "platform/physics/contact.h"

namespace minigames::breaker {

// Falls down the board and acts when the object named "Paddle" catches it; then it falls on, unseen. It needs
// a trigger, a kinematic Body and a Speaker.
class PowerUpBase : public platform::Component, public platform::ContactListener {
 public:
  float DropSpeed = 5;
  platform::Clip Sound;

  platform::Event<> caught;

  virtual void OnPickup() {}

 private:
  void OnFrame() override;
  void OnTriggerEnter(platform::Collider& other) override;
};

// Makes the paddle larger or smaller.
class ChangeSize : public PowerUpBase {
 public:
  platform::Vec3 SizeIncrease;
  platform::Vec3 MinimalPaddleSize{0.4f, 1, 0.4f};

  void OnPickup() override;
};

// A spell of slow motion, unless one is running. Its lengths are real seconds, which stand still while the
// game is not under way.
class ChangeSpeed : public PowerUpBase {
 public:
  float WantedTimeScale = 0.5f;
  float EffectLength = 2;
  // In both curves 1 is normal speed and 0 is the wanted one.
  platform::Curve BeginCurve{{{0, 1}, {1, 0}}, platform::Curve::Shape::kSmoothStep};
  float BeginLength = 0.8f;
  platform::Curve EndCurve{{{0, 0}, {1, 1}}, platform::Curve::Shape::kSmoothStep};
  float EndLength = 0.4f;

  void OnPickup() override;
  platform::Routine StartSlowMotionEffect();

 private:
  platform::Routine Blend(platform::Curve curve, float seconds);
};

class ExtraBall : public PowerUpBase {
 public:
  platform::Template BallTemplate;

  void OnPickup() override;
};

}  // namespace minigames::breaker
