#include "art/creature/gait.h"

namespace art {
namespace {

using platform::kPi;
using platform::SmoothStep;

// Distances in leg lengths.
struct Style {
  float duty;   // the share of a stride for which a foot is down
  float reach;  // how far the ground may pass meanwhile
  float lift;
  float bob;
  float lean;
  float paw_phase;  // by which a front foot follows the hind foot of its side
};
constexpr Style kWalking{0.58f, 0.95f, 0.2f, 0.035f, 3, 0.3f};
constexpr Style kRunning{0.34f, 1.05f, 0.38f, 0.07f, 12, 0.5f};
constexpr float kSidewaysReach = 0.45f;  // less, or the feet would cross
constexpr float kQuickestStride = 0.3f;  // seconds
constexpr float kLeastDuty = 0.08f;

float Wave(float turns) { return std::sin(2 * kPi * turns); }

// `phase` is 0 as the foot lands.
Posture::Foot Step(float phase, float duty, float sweep, float lift, Vec3 direction) {
  phase = glm::fract(phase);
  const float roll = 28 * direction.z * std::min(sweep, 1.0f);
  if (phase < duty) {
    const float t = phase / duty;
    return {direction * sweep * (0.5f - t), std::max(roll, 0.0f) * SmoothStep(0.6f, 1, t)};
  }
  // The foot leaves and meets the ground moving with it.
  const float t = (phase - duty) / (1 - duty), carry = std::min((1 - duty) / duty, 1.5f);
  const float ahead = SmoothStep(0, 1, t) - 0.5f - carry * t * (1 - t) * (1 - 2 * t);
  return {
      direction * sweep * ahead + platform::kUp * lift * std::sin(kPi * t),
      std::max(roll, 0.0f) * (1 - SmoothStep(0.1f, 0.7f, t) - 0.6f * std::sin(kPi * SmoothStep(0.5f, 1, t)))};
}

}  // namespace

Movement Gait(const Rig& rig, bool running, Vec3 direction, const MotionOptions& options) {
  const Style style = running ? kRunning : kWalking;
  const float reach = direction.x != 0 ? kSidewaysReach : style.reach;
  const float usual_speed = running ? rig.run_speed : rig.walk_speed * (direction.z > 0 ? 1 : 0.5f);
  const float speed = (options.ground_speed > 0 ? options.ground_speed : usual_speed) / rig.leg_length;
  const float usual_stride = reach / style.duty * rig.leg_length / usual_speed;
  const float wanted =
      std::clamp(reach / style.duty / speed, kQuickestStride, std::max(usual_stride * 1.3f, kQuickestStride));
  const float seconds = options.seconds > 0 ? options.seconds : wanted;
  const float stride = seconds / std::max(std::round(seconds / wanted), 1.0f);
  // Too fast for its legs, a creature bounds: its feet are down for less of the time.
  const float duty = std::clamp(reach / (speed * stride), kLeastDuty, style.duty);
  const float sweep = speed * stride * duty;
  const bool four_legs = rig.stance == Stance::kQuadruped;
  const float waddle = four_legs ? 0.45f : 1;

  const auto script = [=, start = options.footfall * seconds](float time) {
    const float phase = (time - start) / stride, past_middle = phase - duty / 2;
    const float bounce = std::cos(4 * kPi * past_middle), left_down = std::cos(2 * kPi * past_middle);
    Posture p;
    p.shift = {-0.04f * left_down * waddle, style.bob * (running ? -bounce : bounce) - 0.07f * sweep, 0};
    p.lean = style.lean * direction.z * (four_legs ? 0 : 1) + (running ? 2.5f : 1) * Wave(2 * past_middle);
    p.sway = -3.5f * left_down * waddle + 4 * direction.x;
    p.twist = 7 * Wave(phase + 0.25f) * waddle * direction.z;
    p.bend = -p.twist * 1.1f;
    p.head_roll = -p.sway * 0.6f;
    p.jaw = running ? 0.22f : 0;
    p.smile = 0.3f;
    p.tail_yaw = 20 * Wave(phase);
    p.tail_lift = running ? 14 : 4;
    p.wings = running ? 0.7f : 0.1f;
    p.flap = (running ? 22 : 5) * bounce;
    for (int side : kSides) {
      const float own = phase + (side > 0 ? 0.5f : 0);
      p.FootOn(side) = Step(own, duty, sweep, style.lift, direction);
      p.PawOn(side) = Step(own - style.paw_phase, duty, sweep, style.lift * 0.85f, direction);
      if (rig.stance == Stance::kBiped) p.ArmOn(side) = {-18 * Wave(own + 0.25f), 0, running ? 30.0f : 8.0f};
    }
    return p;
  };
  return {script, seconds, true};
}

}  // namespace art
