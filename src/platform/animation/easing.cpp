/*
 * Maps a share of the time to a share of the motion. Sine, quad, cubic and back are written as
 * their "In" form, from which Out and InOut make the other forms by mirroring. Eased settles both
 * ends before it picks a curve, so a formula need not land on them exactly: the elastic one would
 * end at about 1.0005.
 */
#include "platform/animation/easing.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kHalfTurn / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  constexpr float kPull = 1.70158f;  // leaves the range by a tenth
  // The lowest point is about -0.1, near t = 0.42.
  return t * t * ((kPull + 1) * t - kPull);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float OutElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kHalfTurn / kPeriod);
}

// A fall and three hops, each half as long as the one before, all under the same gravity.
float OutBounce(float t) {
  // Time is counted in lengths of the fall: 1 for the fall, then hops of 1, 0.5 and 0.25, which
  // add up to 2.75.
  float x = t * 2.75f;
  if (x < 1) return x * x;
  x -= 1;
  float hop = 1;
  // The bound on the hop keeps rounding near the end from starting a fourth one.
  while (x > hop && hop > 0.25f) {
    x -= hop;
    hop /= 2;
  }
  // At t = 0.5, x is 0.375 in a hop of 1, which gives about 0.77.
  return 1 - x * (hop - x);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kStep:
      return 0;
    case Ease::kSmooth:
      return t * t * (3 - 2 * t);
    case Ease::kInSine:
      return Sine(t);
    case Ease::kOutSine:
      return Out(Sine, t);
    case Ease::kInOutSine:
      return InOut(Sine, t);
    case Ease::kInQuad:
      return Quad(t);
    case Ease::kOutQuad:
      return Out(Quad, t);
    case Ease::kInOutQuad:
      return InOut(Quad, t);
    case Ease::kInCubic:
      return Cubic(t);
    case Ease::kOutCubic:
      return Out(Cubic, t);
    case Ease::kInOutCubic:
      return InOut(Cubic, t);
    case Ease::kInBack:
      return Back(t);
    case Ease::kOutBack:
      return Out(Back, t);
    case Ease::kOutElastic:
      return OutElastic(t);
    case Ease::kOutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace platform
