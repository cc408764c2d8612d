/*
 * Makes tweens of an object's pose or of a plain number, along a path and as a shake. Each
 * function gives TweenRun::Start a begin function, which captures what the tween starts from and
 * returns an Apply that sets the value for a given progress. Values are worked out from that start
 * and the progress rather than added to the last step, so errors do not pile up. TweenPath and
 * TweenShake also remember something between steps, so their Apply is mutable.
 */
#include "platform/animation/tween.h"

#include "platform/animation/path.h"
#include "platform/animation/track.h"
#include "platform/animation/tween_run.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

// A tween of the part of the pose that `get` reads and `set` writes. Apply runs only while its object lives.
template <class T>
Tween TweenPose(Object& target, T (Object::*get)() const, Object& (Object::*set)(T), T to, float seconds) {
  return TweenRun::Start(target, seconds, [=](Object& object, const TweenRun&) -> TweenRun::Apply {
    // At progress 1 the target is written exactly as given, free of rounding. A progress above 1
    // overshoots, since Interpolate does not clamp.
    return [=, &object, from = (object.*get)()](float progress) {
      (object.*set)(progress == 1 ? to : Interpolate(from, to, progress));
    };
  });
}

Tween TweenAngles(Object& target, Quat (Object::*get)() const, Object& (Object::*set)(Quat), Vec3 to,
                  float seconds) {
  return TweenRun::Start(target, seconds, [=](Object& object, const TweenRun&) -> TweenRun::Apply {
    // The angles are read once, because one rotation has several Euler triples and reading it back
    // at each step could switch between them. The axes turn separately, so the way there can
    // differ from that of TweenRotation.
    const Vec3 from = ToEuler((object.*get)());
    const Vec3 turn(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    return [=, &object](float progress) { (object.*set)(Euler(from + turn * progress)); };
  });
}

void FaceAlong(Object& object, const Path& path, float progress, const PathOptions& options) {
  // At the very end there is nothing ahead, so it keeps to the last stretch.
  constexpr float kLastStretch = 0.01f;
  // With a look-ahead of 0.05, progress 0.5 faces from the point at 0.5 to the one at 0.55; at
  // progress 1 the near point is held at 0.99.
  Vec3 ahead = path.At(progress + options.look_ahead) - path.At(std::min(progress, 1 - kLastStretch));
  if (options.facing == PathOptions::Facing::kAheadYawOnly) ahead = Flat(ahead);
  if (!IsZero(ahead)) object.SetRotation(LookRotation(ahead));
}

// The offsets that a shake passes through, from none to none.
Track<Vec3> ShakeOffsets(float seconds, const ShakeOptions& options) {
  // 10 vibrations over 0.5 s make 5 swings: 4 random offsets between two zeros, with reaches of 1,
  // 0.8, 0.6 and 0.4 of the strength when fading out. The minimum of 2 leaves room for one offset.
  const int swings = std::max(RoundToInt(options.vibrations * seconds), 2);
  std::vector<Vec3> offsets = {Vec3(0)};
  float angle = Rng().Range(0.0f, 360.0f);
  for (int i = 0; i + 1 < swings; ++i) {
    const float reach = options.strength * (options.fade_out ? 1 - static_cast<float>(i) / swings : 1);
    const float depth = Rng().Range(-options.randomness, options.randomness) / 2;
    offsets.push_back(Euler(0, depth, angle) * Vec3(reach, 0, 0));
    // Half a turn, give or take the randomness, sends the next offset to the other side.
    angle += 180 + Rng().Range(-options.randomness, options.randomness);
  }
  offsets.emplace_back(0);
  // The length is 1 because the track is read by progress, not by seconds.
  return Track<Vec3>::Baked(std::move(offsets), 1);
}

}  // namespace

Tween TweenPosition(Object& target, Vec3 to, float seconds) {
  return TweenPose(target, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween TweenPosition(Object& target, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  return TweenRun::Start(target, seconds, [=](Object& object, const TweenRun&) -> TweenRun::Apply {
    return [=, &object, from = object.Position()[index]](float progress) {
      // Read afresh at each step, so that tweens of the other axes can run alongside.
      Vec3 position = object.Position();
      position[index] = std::lerp(from, to, progress);
      object.SetPosition(position);
    };
  });
}

Tween TweenLocalPosition(Object& target, Vec3 to, float seconds) {
  return TweenPose(target, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween TweenScale(Object& target, Vec3 to, float seconds) {
  return TweenPose<Vec3>(target, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween TweenRotation(Object& target, Quat to, float seconds) {
  return TweenPose(target, &Object::Rotation, &Object::SetRotation, to, seconds);
}

Tween TweenLocalRotation(Object& target, Quat to, float seconds) {
  return TweenPose(target, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

Tween TweenEuler(Object& target, Vec3 to, float seconds) {
  return TweenAngles(target, &Object::Rotation, &Object::SetRotation, to, seconds);
}

Tween TweenLocalEuler(Object& target, Vec3 to, float seconds) {
  return TweenAngles(target, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

Tween TweenSpin(Object& target, Vec3 axis, float degrees, float seconds) {
  return TweenRun::Start(target, seconds, [=](Object& object, const TweenRun&) -> TweenRun::Apply {
    return [=, &object, from = object.LocalRotation()](float progress) {
      // Whole turns survive because the angle itself is scaled: 720 degrees at progress 0.75 is
      // 540, where a blend between the two end rotations would show no turn.
      object.SetLocalRotation(from * AngleAxis(degrees * progress, axis));
    };
  });
}

Tween TweenValue(Object& target, float from, float to, float seconds, std::function<void(float)> apply) {
  return TweenRun::Start(target, seconds, [=](Object&, const TweenRun&) -> TweenRun::Apply {
    return [=](float progress) { apply(std::lerp(from, to, progress)); };
  });
}

Tween TweenPath(Object& target, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
  return TweenRun::Start(target, seconds, [=](Object& object, const TweenRun& run) -> TweenRun::Apply {
    std::vector<Vec3> points = {object.Position()};
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    return [=, &object, &run, path = Path(points, options.subdivisions),
            announced = -1](float progress) mutable {
      object.SetPosition(path.At(progress));
      if (options.facing != PathOptions::Facing::kUnchanged) FaceAlong(object, path, progress, options);
      // One step may pass several waypoints, so they are announced in turn: going from 0 to 3
      // calls back with 1, 2 and 3. The run is checked before each call, as a callback may have
      // ended it.
      const int reached = path.WaypointAt(progress);
      while (options.on_waypoint && announced < reached && run.IsActive()) options.on_waypoint(++announced);
    };
  });
}

Tween TweenShake(Object& target, float seconds, ShakeOptions options) {
  const auto begin = [=](Object& object, const TweenRun&) -> TweenRun::Apply {
    Vec3 centre = object.LocalPosition();
    return [=, &object, offsets = ShakeOffsets(seconds, options), written = centre](float progress) mutable {
      // If something else has moved the object since the last step, its new place becomes the
      // centre: left at 2.1 and found at 5, it goes on shaking around 5.
      if (object.LocalPosition() != written) centre = object.LocalPosition();
      written = centre + offsets.At(progress);
      object.SetLocalPosition(written);
    };
  };
  // Linear, so that the swings keep an even pace.
  return TweenRun::Start(target, seconds, begin).Easing(Ease::kLinear);
}

}  // namespace platform
