/*
 * Turns scripts written for any creature into postures for one body, and works out where points on
 * that body are while a script runs. Fitted wraps a script in a function that converts and adjusts
 * each posture. Follow solves such a fitted script into a skeleton and carries an anchor from its
 * bone up to the figure. Lengths inside the rig are in its own units, and scale_ turns them into
 * stage metres.
 */
#include "scenes/outdoor/pet/actor.h"

#include "art/creature/motion.h"

namespace scenes::outdoor {

using namespace platform;
using namespace art;

namespace {

constexpr float kFourLeggedAngle = 26;
constexpr float kTailInView = 42;  // degrees, so that it shows beside the body
constexpr float kRestingSmile = 0.3f;

}  // namespace

// Members are initialised in the order of their declaration, which matters here: the rig is read
// from the look, and the poser and the scale from the rig.
Actor::Actor(const std::string& look_name, float height)
    : look_(&FindLook(look_name, Quality::kPet)),
      rig_(RigOf(*look_)),
      poser_(rig_),
      scale_(height / rig_.height) {}

Script Actor::Fitted(Script script, bool heading_on) const {
  const float leg = rig_.leg_length * scale_;
  const Vec3 hips_to_middle = kUp * (rig_.height / 2 - rig_.hip_height) * scale_;
  return
      [script = std::move(script), leg, hips_to_middle, four_legs = HasFourLegs(), heading_on](float time) {
        Posture p = script(time);
        // A big head makes it somersault about its middle, not its hips.
        p.travel += hips_to_middle - Euler(0, p.spin, 0) * Euler(p.flip, 0, -p.tumble) * hips_to_middle;
        // Only now does travel change from metres to leg lengths, as the somersault's shift is in
        // metres too. Half a flip turns hips_to_middle upside down, so that shift is then twice
        // hips_to_middle.
        p.travel /= leg;
        p.smile += kRestingSmile;
        if (!four_legs) {
          if (!heading_on) p.tail_yaw += kTailInView;
          // Idle hands are held up in front, and open out as they rise.
          for (const int side : kSides) {
            Posture::Arm& arm = p.ArmOn(side);
            // At a raise of 30 idle is 0.5, which adds 19 to the bend and takes 5 from the spread.
            // From 60 on the script's own arm is left alone.
            const float idle = 1 - Clamp01(std::abs(arm.raise) / 60);
            arm.bend += 38 * idle;
            arm.spread -= 10 * idle;
          }
          return p;
        }
        // It can only lift both front feet by rearing.
        p.rear += 0.75f * Clamp01(std::min(p.left_arm.raise, p.right_arm.raise) / 70) * (1 - Clamp01(p.sit));
        // What follows turns the body aside. Neck and head win back 13 and 11.7 of the 26 degrees,
        // so the face stays nearly where the script aims it.
        if (heading_on) return p;
        p.spin -= kFourLeggedAngle;
        p.travel.x += 0.16f / leg;
        p.neck_yaw += kFourLeggedAngle * 0.5f;
        p.head_yaw += kFourLeggedAngle * 0.45f;
        return p;
      };
}

Actor::Anchor Actor::AnchorOf(Spot spot) const {
  // Offsets are measured at rest, from the bone's joint and in the rig's units, so Follow can
  // apply the bone's later motion to them.
  const auto on = [&](Bone bone, Vec3 at_rest) { return Anchor{bone, at_rest - rig_.joints[bone]}; };
  const float head = rig_.head_radius;
  switch (spot) {
    case Spot::kCrown:
      return on(kHead, rig_.skull + kUp * head);
    case Spot::kNose:
      return on(kHead, rig_.joints[kMouth] + Vec3(0, 0.4f, 0.1f) * head);
    case Spot::kMouth:
      return on(kHead, rig_.joints[kMouth] - kUp * 0.15f * head);
    case Spot::kBelly:
      return on(kSpine0, rig_.joints[HasFourLegs() ? kSpine2 : kTummy] + kForward * rig_.body_radius);
    case Spot::kLeftFoot:
    case Spot::kRightFoot:
      return {OnSide(HasFourLegs() ? kLeftHand : kLeftFoot, spot == Spot::kLeftFoot ? -1 : 1),
              kForward * rig_.foot_length * 1.3f};
    case Spot::kGround:
      break;
  }
  return {kFigure, Vec3(0, 0.1f, 0.2f)};
}

Placement Actor::Follow(const Script& script, float time, Spot spot) const {
  const Script fitted = Fitted(script);
  // The poser may ask for earlier moments; those before the start give the script's first posture.
  const Skeleton skeleton = poser_.Solve([&](float ago) { return fitted(std::max(time - ago, 0.0f)); });
  auto [bone, position] = AnchorOf(spot);
  Quat rotation = kNoRotation;
  // Each pass leads from a bone's space into its parent's: scale, turn, then shift. The figure's
  // own transform is applied too before the loop ends.
  for (;; bone = ParentOf(bone)) {
    position = skeleton[bone].position + skeleton[bone].rotation * (position * skeleton[bone].scale);
    rotation = skeleton[bone].rotation * rotation;
    if (bone == kFigure) return {position * scale_, ToEuler(rotation)};
  }
}

Posture Actor::Lift(int side, Vec3 offset, float pitch) const {
  Posture p;
  (HasFourLegs() ? p.PawOn(side) : p.FootOn(side)) = {offset, pitch};
  return p;
}

Script Actor::Running(float metres, float seconds, Ease ease) const {
  // The speed is in rig units: 4 metres in 2 seconds at a scale of 0.5 ask for 4 units a second.
  // `seconds` must be above zero.
  const Script run = MovementOf(*look_, Motion::kRun, {.ground_speed = metres / seconds / scale_}).script;
  if (ease == Ease::kLinear) return run;
  // The run's clock is bent to the share of the path covered, so the feet ease along with the
  // body. In the last quarter the posture fades out: for a run of 2 seconds, from 1.5 on.
  return [=](float time) {
    const float stopping = SmoothStep(0.75f * seconds, seconds, time);
    return run(seconds * Eased(ease, time / seconds)) * (1 - stopping);
  };
}

}  // namespace scenes::outdoor
