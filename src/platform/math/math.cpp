/*
 * Implements the scalar, vector and rotation helpers on top of glm. They share no state; for
 * SmoothDamp the caller carries the velocity from call to call. Angles come and go in degrees and
 * are turned into radians just around the trigonometry. Many of the functions test with IsZero or
 * Normalized, which take a length below 1e-5 as zero, so that such input gives a defined result
 * and not NaN.
 */
#include "platform/math/math.h"

namespace platform {
namespace {

// Solves a critically damped spring exactly over `delta`, so with a resting target the frame rate
// does not change the path. The floor on `smooth_time` keeps `omega` finite. From 0 at rest
// towards 1, with a smooth time of 0.2 and a delta of 0.1, `omega` is 10, `decay` 0.37 and the
// result 1 - 2 * 0.37 = 0.26.
template <class T>
T Damp(T current, T target, T& velocity, float smooth_time, float delta) {
  const float omega = 2 / std::max(smooth_time, 1e-4f);
  const float decay = std::exp(-omega * delta);
  const T offset = current - target;
  const T drift = (velocity + offset * omega) * delta;
  velocity = (velocity - drift * omega) * decay;
  return target + (offset + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 unit) {
  // The cross product shrinks to nothing for parallel vectors, so one close to the x axis is
  // crossed with y.
  return Normalized(glm::cross(unit, std::abs(unit.x) < 0.9f ? kRight : kUp));
}

}  // namespace

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can wrap a tiny negative value to `length` itself, which the range leaves out. NaN
  // fails the test too and gives 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With a length of 3, 4 gives 3 - |4 - 3| = 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

float MoveTowards(float current, float target, float max_step) {
  return std::abs(target - current) <= max_step ? target
                                                : current + (target > current ? max_step : -max_step);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float max_step) {
  const float distance = glm::distance(current, target);
  // The second test matters for a negative step, which moves away from the target and has no
  // direction when both points coincide.
  return distance <= max_step || distance == 0 ? target
                                               : current + (target - current) * (max_step / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta) {
  return Damp(current, target, velocity, smooth_time, delta);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float delta) {
  return Damp(current, target, velocity, smooth_time, delta);
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float max_step) {
  const float turn = DeltaAngle(current, target);
  // The sum is not wrapped: 350 towards 10 by 15 gives 365, and the next step returns 10.
  return std::abs(turn) < max_step ? target : current + std::copysign(max_step, turn);
}

Vec3 ClampLength(Vec3 v, float max_length) {
  return SquaredLength(v) > max_length * max_length ? Normalized(v) * max_length : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return v - unit * glm::dot(v, unit);
}

float Angle(Vec3 a, Vec3 b) {
  if (IsZero(a) || IsZero(b)) return 0;
  // atan2 stays accurate near 0 and 180, where an arc cosine loses digits, and the lengths of the
  // vectors cancel out.
  return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(float pitch, float yaw, float roll) {
  return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
         glm::angleAxis(Radians(roll), kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  // The columns are the turned x, y and z axes. Pitch and yaw can be read from z alone, roll from
  // the heights of x and y.
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // Looking straight up or down, yaw and roll turn about one axis: call all of it yaw.
  const bool vertical = level < 1e-4f;
  const float pitch = std::atan2(-forward.y, level);
  const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
  const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
  // Rounding noise just below zero must read as 0, not as 359.9999.
  const auto wrap = [](float radians) {
    return std::abs(radians) < 1e-6f ? 0 : Repeat(Degrees(radians), 360);
  };
  return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return IsZero(axis) ? kNoRotation : glm::angleAxis(Radians(degrees), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (IsZero(forward)) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  // With `forward` along `up` no sideways axis exists, so the shortest turn from +z is taken.
  if (IsZero(x)) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  if (IsZero(from) || IsZero(to)) return kNoRotation;
  const Vec3 a = glm::normalize(from);
  const Vec3 b = glm::normalize(to);
  const float cosine = glm::dot(a, b);
  // Opposite vectors have no cross product to turn about; a half turn about some perpendicular
  // does it.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  // This is the half-angle quaternion but for its length: at a right angle w and the axis are both
  // 1 long, which normalises to cos 45 and sin 45.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; dropping the sign of w measures the
  // shorter turn, at most 180.
  return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // Negating `b` keeps its rotation but puts it on the same side as `a`, so the blend goes the
  // shorter way.
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  // Scaling the rotated axes equals a product of three matrices, without the multiplications.
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace platform
