#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "art/creature/look.h"

namespace art {

// Every creature has these bones. At rest none is rotated: +z is forward, +y up and +x the creature's
// right. Parents come before their children, and each right bone directly after its left twin.
// clang-format off
enum Bone : std::uint8_t {
  kFigure,  // on the ground; carries hops, spins and squashes of the whole figure
  kRoot,    // at the hips
  kPelvis, kTail0, kTail1, kTail2, kTail3, kTail4, kTail5,
  kSpine0, kSpine1, kSpine2, kNeck0, kNeck1, kNeck2, kNeck3,
  kHead, kSnout, kMouth,  // each the first child of the one before
  kTummy,
  kLeftHips, kRightHips, kLeftLeg, kRightLeg, kLeftFoot, kRightFoot,
  kLeftArm0, kRightArm0, kLeftArm1, kRightArm1, kLeftHand, kRightHand,
  // Clips leave the face's wishes in the positions of these three...
  kEyesCue, kMouthCue, kGazeCue,
  // ...and Face alone moves the rest.
  kJaw, kLeftEye, kRightEye, kLeftLid, kRightLid, kLeftLowerLid, kRightLowerLid,
  kLeftBrow, kRightBrow, kLeftCheek, kRightCheek,
  kBoneCount
};
// clang-format on

constexpr int kTailBones = 6;
constexpr int kSpineBones = 3;
constexpr int kNeckBones = 4;

constexpr Bone operator+(Bone bone, int steps) { return static_cast<Bone>(static_cast<int>(bone) + steps); }

// Sides are -1 (left) and 1 (right), as along x.
constexpr std::array<int, 2> kSides = {-1, 1};
constexpr Bone OnSide(Bone left, int side) { return left + (side > 0 ? 1 : 0); }
// The same bone on the other side; a middle bone is its own twin.
Bone Twin(Bone bone);

// kFigure is its own parent.
Bone ParentOf(Bone bone);

// The name of the bone's object: "Spine0", "Head", "Left_Hips", "Right_Arm1"... A flyer's arms are
// "Left_Wing0", "Left_Wing1" and so on.
std::string_view BoneName(Bone bone, Stance stance);

// A look's skeleton and measurements, in metres, with the origin on the ground below the body.
struct Rig {
  Stance stance = Stance::kBiped;
  std::array<Vec3, kBoneCount> joints{};  // at rest, in the creature's space
  Vec3 skull{0};                          // the middle of the head
  Vec3 tail_tip{0};
  std::vector<Vec3> trunk;  // points of a hanging trunk that must stay above the ground
  float head_radius = 0;
  float eye_yaw = 0;    // degrees by which each eye's socket faces outward
  float tail_curl = 0;  // degrees by which a pet holds its tail to the right, where it shows from the front

  float height = 0;  // to the top of the head, without ornaments
  float length = 0;  // from the snout to the tip of the tail
  float hip_height = 0;
  float body_radius = 0;
  float leg_length = 0;
  float foot_length = 0;
  // Metres a second at which the feet stay planted when a clip is given no speed.
  float walk_speed = 0;
  float run_speed = 0;

  Vec3 RestOffset(Bone bone) const { return joints[bone] - joints[ParentOf(bone)]; }
};

// Cheap: no mesh is made.
Rig RigOf(const Look& look);

}  // namespace art
