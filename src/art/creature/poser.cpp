/*
 * Turns a posture and its recent past into bone poses for one rig. Solve has Expanded translate
 * attitudes such as sitting or grazing into plain leans, shifts and foot offsets, then drives a
 * fresh Puppet from the body outward: trunk, tail, limbs. Puppet keeps a running place and
 * rotation for the bones it has turned, so a parent must be posed before its children. The
 * constructor finds how far the neck must reach by posing trial puppets, and Expanded relies on
 * the results.
 */
#include "art/creature/poser.h"

namespace art {
namespace {

using platform::Clamp01;
using platform::Degrees;
using platform::DeltaAngle;
using platform::Euler;
using platform::kRight;
using platform::kUp;

// Seconds by which each part trails the one before it.
constexpr float kTailLag = 0.045f;
constexpr float kHeadLag = 0.07f;
constexpr float kWingLag = 0.06f;
constexpr float kArmDroop = 24;  // arms are modelled held out, so that they do not fuse with the belly
constexpr float kFoldedWingScale = 0.62f;

// One skeleton being posed, with each bone's place in the figure's space.
class Puppet {
 public:
  explicit Puppet(const Rig& rig) : rig_(rig), leg_(rig.leg_length) {
    for (int bone = 0; bone < kBoneCount; ++bone) bones[bone].position = rig.RestOffset(Bone(bone));
  }

  // Girth makes up for height to keep the volume: a squash of 0.36 gives height 0.64 and girth
  // 1.25. None of this enters places_ or rotations_, so later steps work in the figure's own
  // space, with the ground at y = 0.
  void PoseFigure(const Posture& p) {
    const float height = std::max(1 - p.squash, 0.2f), girth = 1 / std::sqrt(height);
    const Quat rotation = Euler(0, p.spin, 0) * Euler(p.flip, 0, -p.tumble);
    const Vec3 pivot(0, (rig_.hip_height + p.shift.y * leg_) * height, 0);
    bones[kFigure] = {p.travel * leg_ + pivot - rotation * pivot, rotation, {girth, height, girth}};
    bones[kTummy].scale = Vec3(1 + 0.07f * p.breath);
    // The cue bones carry facial controls in their positions; these are not distances.
    bones[kEyesCue].position = {p.eyes_closed, p.squint, p.brows};
    bones[kMouthCue].position = {p.jaw, p.smile, 0};
    bones[kGazeCue].position = {p.gaze, 0};
  }

  void PoseBody(const Posture& p, float head_nod) {
    bones[kRoot].position += p.shift * leg_;
    Turn(kRoot, Euler(p.lean, p.twist, -p.sway));
    // The pelvis takes back part of the root's turn, keeping 55% of the lean and 70% of the sway.
    Turn(kPelvis, Euler(-p.lean * 0.45f, 0, p.sway * 0.3f));
    for (int i = 0; i < kSpineBones; ++i) Turn(kSpine0 + i, Euler(0, p.bend / kSpineBones, 0));
    // A neck bends mostly at its root.
    constexpr std::array<float, kNeckBones> kShares = {0.4f, 0.3f, 0.2f, 0.1f};
    for (int i = 0; i < kNeckBones; ++i)
      Turn(kNeck0 + i, Euler(-p.neck_pitch * kShares[i], p.neck_yaw / kNeckBones, 0));
    Turn(kHead, Euler(head_nod - p.head_pitch, p.head_yaw, -p.head_roll));
  }

  // Swings a hanging trunk forward until it clears the ground.
  void LiftTrunk() {
    constexpr float kHighestSwing = 90;
    const auto buried = [&](Vec3 rest) {
      return (places_[kSnout] + rotations_[kSnout] * (rest - rig_.joints[kSnout])).y < 0;
    };
    // Each try replaces the last and swings one degree further. A trunk still buried at 89 degrees
    // stays there.
    for (float swing = 0; swing < kHighestSwing; ++swing) {
      Turn(kSnout, Euler(-swing, 0, 0));
      if (std::ranges::none_of(rig_.trunk, buried)) return;
    }
  }

  // Turns one tail bone, and lifts it if it would sink into the ground.
  void PoseTail(int index, float lift, float yaw, bool grounded) {
    const Bone bone = kTail0 + index;
    Turn(bone, Euler(lift, -yaw, 0));
    const Vec3 rest_end = index + 1 < kTailBones ? rig_.joints[bone + 1] : rig_.tail_tip;
    const Vec3 span = rotations_[bone] * (rest_end - rig_.joints[bone]);
    // The floor sinks towards the tip, to 0.062 of the body radius at the last bone, but a tail
    // modelled lower keeps its own height.
    const float floor =
        std::min(rest_end.y, rig_.body_radius * 0.62f * (1.1f - float(index + 1) / kTailBones));
    if (!grounded || places_[bone].y + span.y >= floor) return;
    // The bone keeps its length: with length 1, start 0.5 and floor 0.2 it drops 0.3 and runs 0.95
    // level. The cap of 0.9 stops a deeply sunk bone from standing upright.
    const float length = glm::length(span), rise = std::min(floor - places_[bone].y, length * 0.9f);
    const Vec3 lifted =
        platform::Normalized(platform::Flat(span)) * std::sqrt(length * length - rise * rise) + kUp * rise;
    Place(bone, places_[bone], platform::FromToRotation(span, lifted) * rotations_[bone]);
  }

  // `loose` is how far the foot has left the ground to hang from the body.
  void PoseLeg(Bone upper, const Posture::Foot& foot, float loose) {
    // Left and right alternate in the bone order, so the next joint on the same side is two
    // further on.
    const Bone lower = upper + 2, end = upper + 4, parent = ParentOf(upper);
    const Vec3 rest_top = rig_.joints[upper], rest_knee = rig_.joints[lower], rest_ankle = rig_.joints[end];
    const Vec3 top = places_[parent] + rotations_[parent] * bones[upper].position;

    const Quat tilt = Euler(foot.pitch, 0, 0);
    // The foot rolls about a fixed point on the ground, ahead of the ankle on tiptoe and behind it
    // otherwise. Dividing by the figure's girth cancels its later scaling, so a squash does not
    // slide the feet apart. PoseFigure must therefore come first.
    const Vec3 to_pivot(0, -rest_ankle.y, foot.pitch > 0 ? rig_.foot_length : -rest_ankle.y * 0.6f);
    const Vec3 planted =
        (rest_ankle + to_pivot - tilt * to_pivot) / Vec3(bones[kFigure].scale.x, 1, bones[kFigure].scale.z);
    const Vec3 hanging = top + rotations_[parent] * (rest_ankle - rest_top) * 0.85f;
    const Vec3 ankle = glm::mix(planted, hanging, loose) + foot.offset * leg_;

    // A cartoon leg stretches rather than let its foot slip.
    const float distance = std::max(glm::distance(top, ankle), 1e-4f);
    float thigh = glm::distance(rest_top, rest_knee), shin = glm::distance(rest_knee, rest_ankle);
    // Past 99.5% of its reach the leg lengthens, which keeps a slight bend in the knee. A foot at
    // half reach shortens it to 77%, for a gentler fold.
    const float stretch = std::max(distance / ((thigh + shin) * 0.995f),
                                   glm::mix(1.0f, std::min(distance / (thigh + shin) * 1.08f, 1.0f), 0.5f));
    thigh *= stretch;
    shin *= stretch;
    const Vec3 axis = (ankle - top) / distance;
    const Vec3 hinge = rotations_[parent] * kRight;
    // The knee bends the way it was modelled, forwards or backwards.
    const float knee_side = rest_knee.z > (rest_top.z + rest_ankle.z) / 2 ? 1 : -1;
    // The law of cosines: with thigh and shin 0.5 and distance 0.8, the knee lies 0.4 along the
    // line and 0.3 off it. The clamp keeps the square root below from going negative.
    const float along =
        std::clamp((thigh * thigh - shin * shin + distance * distance) / (2 * distance), -thigh, thigh);
    const Vec3 knee =
        top + axis * along +
        platform::Normalized(glm::cross(axis, hinge)) * knee_side * std::sqrt(thigh * thigh - along * along);

    // Using the hinge as second axis keeps a bone from rolling about its own length.
    const auto aim = [&](Vec3 rest, Vec3 now) {
      return platform::LookRotation(now, hinge) * glm::inverse(platform::LookRotation(rest, kRight));
    };
    Place(upper, top, aim(rest_knee - rest_top, knee - top));
    Place(lower, knee, aim(rest_ankle - rest_knee, ankle - knee));
    // A planted foot ignores the body's turn; a hanging one follows it, pitched by a further 25
    // degrees.
    Place(end, ankle, platform::Slerp(tilt, rotations_[parent] * Euler(25, 0, 0) * tilt, loose));
  }

  void PoseArm(int side, const Posture::Arm& arm) {
    Turn(OnSide(kLeftArm0, side), Euler(0, arm.spread * side, 0) *
                                      Euler(-arm.raise * 0.6f, 0, (arm.raise * 0.55f - kArmDroop) * side));
    Turn(OnSide(kLeftArm1, side), Euler(-arm.bend * 0.8f, -arm.bend * 0.35f * side, 0));
    Turn(OnSide(kLeftHand, side), Euler(-arm.raise * 0.15f, 0, 0));
  }

  // `flaps` are the beat now, a little while ago and longer ago: the tip follows the shoulder.
  void PoseWing(int side, const Posture& p, const Posture::Arm& arm, Vec3 flaps) {
    const float folded = 1 - Clamp01(p.wings);
    const Bone shoulder = OnSide(kLeftArm0, side);
    Turn(shoulder,
         Euler(-p.lean, 0, 0) *
             Euler(0, (42 * folded - arm.spread) * side, (flaps.x + arm.raise + 8 * folded) * side) *
             Euler(-62 * folded, 0, 0));
    bones[shoulder].scale = Vec3(glm::mix(1.0f, kFoldedWingScale, folded));
    // The outer bones turn by the difference from older beats: with 30 now and 10 before, this one
    // bends back by 10.
    Turn(shoulder + 2, Euler(0, -8 * folded * side, (flaps.y - flaps.x) * 0.5f * side));
    Turn(shoulder + 4, Euler(0, 48 * folded * side, ((flaps.z - flaps.y) * 0.7f + flaps.z * 0.2f) * side));
  }

  void PoseFlipper(Bone bone, int side, float flap) {
    Turn(bone, Euler(0, -flap * 0.4f * side, flap * side));
  }

  float ChinHeight() const {
    const auto height_of = [&](Vec3 rest) {
      return (places_[kHead] + rotations_[kHead] * (rest - rig_.joints[kHead])).y;
    };
    // The lower of two estimates, under the mouth and under the skull, so that either may touch
    // first.
    return std::min(height_of(rig_.joints[kMouth]) - rig_.head_radius * 0.25f,
                    height_of(rig_.skull) - rig_.head_radius * 0.95f);
  }

  Skeleton bones;

 private:
  // Refreshes this bone alone, so bones below it must be turned again afterwards. Scales do not
  // enter the places.
  void Turn(Bone bone, Quat rotation) {
    const Bone parent = ParentOf(bone);
    bones[bone].rotation = rotation;
    places_[bone] = places_[parent] + rotations_[parent] * bones[bone].position;
    rotations_[bone] = rotations_[parent] * rotation;
  }

  void Place(Bone bone, Vec3 place, Quat rotation) {
    const Quat into_parent = glm::inverse(rotations_[ParentOf(bone)]);
    bones[bone].position = into_parent * (place - places_[ParentOf(bone)]);
    Turn(bone, into_parent * rotation);
  }

  const Rig& rig_;
  float leg_;
  std::array<Vec3, kBoneCount> places_{};
  std::array<Quat, kBoneCount> rotations_{};
};

float HeightOf(const Posture& p) { return p.travel.y + p.shift.y - p.squash; }

}  // namespace

Poser::Poser(const Rig& rig) : rig_(rig) {
  const Vec3 spine = rig.joints[kSpine2] - rig.joints[kSpine0];
  // 0 is a level torso and 90 an upright one. Reach calls Expanded, which reads this, so it must
  // be set first.
  torso_pitch_ = Degrees(std::atan2(spine.y, spine.z));
  graze_reach_ = Reach(graze_reach_, {.graze = 1});
  lie_reach_ = Reach(lie_reach_, {.lie = 1});
}

float Poser::Reach(float& amount, const Posture& attitude) {
  constexpr float kStep = 0.015f;
  // `amount` is the very member that Expanded reads, so each step changes the next trial pose. If
  // the chin never comes within 0.12 head radii of the ground, the result ends just above 1.
  for (amount = 0; amount < 1; amount += kStep) {
    Puppet puppet(rig_);
    puppet.PoseBody(Expanded(attitude), 0);
    if (puppet.ChinHeight() < rig_.head_radius * 0.12f) break;
  }
  return amount;
}

// Spells the whole-body attitudes out in the simpler controls.
Posture Poser::Expanded(Posture p) const {
  const bool four_legs = rig_.stance == Stance::kQuadruped;
  const float leg = rig_.leg_length, to_ground = std::max(rig_.hip_height - rig_.body_radius, 0.0f) / leg;
  const float torso = glm::distance(rig_.joints[kSpine0], rig_.joints[kSpine2]) / 0.7f;
  const auto lean = [&](float degrees, float head_follows) {
    p.lean += degrees;
    p.head_pitch += degrees * (1 - head_follows);
  };
  const auto lower_neck = [&](float degrees, float head_follows) {
    p.neck_pitch -= degrees;
    p.head_pitch += degrees * (1 - head_follows);
  };
  // Reads the caller's own lean, so it must come before the attitudes, which balance the head
  // themselves.
  p.head_pitch += p.lean * 0.4f;
  // Sitting and lying are clamped together, so that mixing them does not lower the body twice.
  p.shift.y -= p.crouch * to_ground * 0.6f + Clamp01(p.sit + p.lie) * to_ground;

  // Four legs tip back by the angle that brings the rump down, at most about 37 degrees. Others
  // lean back towards 82, by 28 at most: a torso at 60 gets 22.
  const float sit_back = four_legs ? Degrees(std::asin(std::min(to_ground * leg / torso, 0.6f)))
                                   : std::min(82 - torso_pitch_, 28.0f);
  lean(-sit_back * p.sit - (four_legs ? 46 : sit_back) * p.rear, 0.1f);
  lean((torso_pitch_ - 8) * (p.lie + p.soar), 0);
  lower_neck(110 * lie_reach_ * p.lie, 0.04f);
  lean((four_legs ? 9 : torso_pitch_ + 12) * std::min(graze_reach_ * 1.3f, 1.0f) * p.graze, 0.25f);
  lower_neck((four_legs ? 125 : 100) * graze_reach_ * p.graze, 0.22f);
  p.shift.y -= to_ground * 0.3f * graze_reach_ * p.graze;

  const float fallen = std::abs(p.keel);
  p.tumble += 86 * p.keel;
  // Lowers the hips until the thicker of body and head would rest on the ground, on whichever side
  // it fell.
  p.travel.y -= fallen * (rig_.hip_height - std::max(rig_.body_radius * 1.15f, rig_.head_radius)) / leg;
  p.airborne = Clamp01(p.airborne + fallen + p.soar);

  for (int side : kSides) {
    const float seated = four_legs ? p.sit * 0.6f : p.sit;
    p.FootOn(side).offset += Vec3(0.2f * side, 0, 0.72f) * seated + Vec3(0.22f * side, 0, 0.25f) * p.lie +
                             Vec3(0, 0.2f, -0.35f) * p.soar;
    p.FootOn(side).pitch += 45 * p.soar - (four_legs ? 0 : 55 * p.sit);
    const Posture::Arm& arm = p.ArmOn(side);
    const float raised = std::max(arm.raise, 0.0f) / 90;
    // Raising an arm also lifts the front paw: 90 moves it 0.55 leg lengths up and forward. Spread
    // counts in full from a raise of 30.
    p.PawOn(side).offset +=
        Vec3(arm.spread / 250 * side * Clamp01(raised * 3), raised * 0.55f, raised * 0.55f) +
        Vec3(0.1f * side, 0, 0.5f) * p.lie;
    p.PawOn(side).pitch -= raised * 45;
  }
  return p;
}

Skeleton Poser::Solve(const Posture& still) const {
  // An unchanging history makes the differences behind the head's and tail's lag zero.
  return Solve([&](float) { return still; });
}

Skeleton Poser::Solve(const History& history) const {
  const auto ago = [&](float seconds) { return Expanded(history(seconds)); };
  Posture now = ago(0);
  Puppet puppet(rig_);
  puppet.PoseFigure(now);
  puppet.PoseBody(now, std::clamp((HeightOf(now) - HeightOf(ago(kHeadLag))) * 45, -10.0f, 10.0f));
  if (!rig_.trunk.empty()) puppet.LiftTrunk();

  Posture ahead = now;
  // Each bone is compared with the one before it, so a turn or a hop travels down the tail. The
  // third bone shows the posture of 0.135 seconds ago.
  for (int i = 0; i < kTailBones; ++i) {
    const Posture late = ago(kTailLag * (i + 1));
    const float drag = DeltaAngle(late.twist + late.spin, ahead.twist + ahead.spin);
    const float bounce = (HeightOf(late) - HeightOf(ahead)) * 70 + (late.lean - ahead.lean) * 0.4f;
    puppet.PoseTail(i, late.tail_lift / kTailBones + std::clamp(bounce, -12.0f, 12.0f),
                    (late.tail_yaw + rig_.tail_curl * (1 - now.airborne)) / kTailBones +
                        std::clamp(drag * 0.7f, -14.0f, 14.0f),
                    now.airborne < 0.5f && rig_.stance != Stance::kSwimmer);
    ahead = late;
  }

  const Vec3 flaps(now.flap, history(kWingLag).flap, history(2 * kWingLag).flap);
  for (int side : kSides) {
    if (rig_.stance == Stance::kSwimmer) {
      puppet.PoseFlipper(OnSide(kLeftArm0, side), side, flaps.x + now.ArmOn(side).raise * 0.5f);
      puppet.PoseFlipper(OnSide(kLeftHips, side), side, flaps.z * 0.7f);
      continue;
    }
    puppet.PoseLeg(OnSide(kLeftHips, side), now.FootOn(side), now.airborne);
    if (rig_.stance == Stance::kQuadruped) {
      // The front legs hang entirely free once `rear` reaches 0.5.
      puppet.PoseLeg(OnSide(kLeftArm0, side), now.PawOn(side), Clamp01(now.airborne + now.rear * 2));
    } else if (rig_.stance == Stance::kFlyer) {
      puppet.PoseWing(side, now, now.ArmOn(side), flaps);
    } else {
      puppet.PoseArm(side, now.ArmOn(side));
    }
  }
  return puppet.bones;
}

}  // namespace art
