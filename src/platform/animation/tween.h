#pragma once

// Tweens carry one value from where it is to a goal. They start at once and look after themselves:
//
//   TweenScale(card, Vec3(1), 0.3f).Easing(Ease::kOutBack).OnComplete(*this, [this] { Deal(); });
//   co_await TweenPosition(camera, seat, 1.5f).Delay(0.2f);
//
// The starting value is read when the delay ends. Several may run on one object, the newest writing last.
// They go on while the object is inactive, and are dropped without a callback when it is destroyed.

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/easing.h"
#include "platform/animation/property.h"

namespace platform {

class TweenRun;

// Refers to a running tween; dropping it does not stop the tween. The default refers to none.
class Tween {
 public:
  static constexpr int kForever = -1;
  enum class Loop { kRestart, kBackAndForth };

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenRun> run) : run_(std::move(run)) {}

  // Settings, to chain straight after making it. Each callback is skipped once its owner is gone.
  Tween& Delay(float seconds);
  // Ease::kOutQuad unless set.
  Tween& Easing(Ease ease);
  // Runs `count` times in all; each way of a back and forth counts as one.
  Tween& Loops(int count, Loop kind = Loop::kRestart);
  // Ignores the time scale.
  Tween& Unscaled();
  // Called once, after the goal has been written.
  Tween& OnComplete(const Tracked& owner, std::function<void()> call);

  // Neither complete, killed nor bereft of its object.
  bool IsActive() const;
  // Stops it where it is. No callback follows.
  void Kill();
  // A routine may await a tween; it goes on once the tween is no longer active.
  Wait operator co_await() const;

 private:
  std::shared_ptr<TweenRun> run_;
};

// Stops every tween of the object where it is, delayed ones too. No callback follows.
void KillTweens(const Object& target);
bool IsTweening(const Object& target);

enum class Axis { kX, kY, kZ };

Tween TweenPosition(Object& target, Vec3 to, float seconds);
// One coordinate of the world position, leaving the others free.
Tween TweenPosition(Object& target, Axis axis, float to, float seconds);
Tween TweenLocalPosition(Object& target, Vec3 to, float seconds);
Tween TweenScale(Object& target, Vec3 to, float seconds);
Tween TweenRotation(Object& target, Quat to, float seconds);
Tween TweenLocalRotation(Object& target, Quat to, float seconds);
// Each of the three angles turns its own shortest way.
Tween TweenEuler(Object& target, Vec3 to, float seconds);
Tween TweenLocalEuler(Object& target, Vec3 to, float seconds);
// Turns about one of its own axes by any angle: 360 is a full spin.
Tween TweenSpin(Object& target, Vec3 axis, float degrees, float seconds);
// Anything else: `apply` is given values from `from` to `to`, for as long as `target` lives.
Tween TweenValue(Object& target, float from, float to, float seconds, std::function<void(float)> apply);

struct PathOptions {
  enum class Facing { kUnchanged, kAhead, kAheadYawOnly };

  // Pieces of curve between each two waypoints; 1 gives straight lines.
  int subdivisions = 10;
  Facing facing = Facing::kUnchanged;
  // How far ahead it looks, as a share of the whole path.
  float look_ahead = 0.1f;
  // Called with the index of each waypoint reached: the starting position is 0, the listed ones 1, 2...
  std::function<void(int)> on_waypoint{};
};
// Travels from where it stands through world positions, at a pace that only the easing varies.
Tween TweenPath(Object& target, std::vector<Vec3> waypoints, float seconds, PathOptions options = {});

struct ShakeOptions {
  float strength = 1;     // the farthest it strays
  int vibrations = 10;    // swings in a second
  float randomness = 90;  // degrees by which a swing may differ from straight back
  bool fade_out = true;
};
// Jolts the local position and ends where it began, or wherever something else has put it meanwhile.
Tween TweenShake(Object& target, float seconds, ShakeOptions options = {});

}  // namespace platform
