#pragma once

// Space is left-handed: y is up, +z is forward, +x is right. Angles are in degrees.

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

// Vectors start as zero; rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Blends from `a` to `b`; `t` is clamped to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}
// 0 at `from`, 1 at `to`, easing in and out between them.
constexpr float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3 - 2 * t);
}

// Wraps into [0, length).
float Repeat(float value, float length);
// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
// Halves go to the even neighbour.
int RoundToInt(float value);

// Steps towards `target` by at most `max_step`, never past it.
float MoveTowards(float current, float target, float max_step);
Vec3 MoveTowards(Vec3 current, Vec3 target, float max_step);
// A spring without overshoot that arrives in about `smooth_time`. The caller keeps `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float delta);

// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float max_step);

inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
inline bool IsZero(Vec3 v) { return SquaredLength(v) < 1e-10f; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// The unit vector, or zero for a zero vector.
inline Vec3 Normalized(Vec3 v) { return IsZero(v) ? Vec3() : glm::normalize(v); }
inline Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }
// `v` without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
Vec3 ClampLength(Vec3 v, float max_length);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
// 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
// Positive when the turn from `from` to `to` is clockwise, seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Roll about z, then pitch about x (positive looks down), then yaw about y (90 faces +x).
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
// The inverse of Euler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z to `forward`. A zero vector gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
// Both take the shorter way and clamp `t`. Lerp is the cheaper, normalised blend.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));

}  // namespace platform
