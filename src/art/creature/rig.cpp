/*
 * Describes the skeleton: a table gives each bone its name and parent, and RigOf measures a
 * creature's anatomy into the joints and sizes that posing needs. The look's scale is applied here
 * to lengths, while angles pass through unscaled. Twin and BoneName depend on the order of the
 * bones as well as on their names.
 */
#include "art/creature/rig.h"

#include "art/creature/body/anatomy.h"
#include "art/creature/body/ornaments.h"

namespace art {
namespace {

// Rows are found by bone number, so their order must match the Bone values. The figure is its own
// parent, so a walk up the tree has to stop there.
struct BoneInfo {
  std::string_view name;
  Bone parent;
};

// clang-format off
constexpr std::array<BoneInfo, kBoneCount> kBones = {{
    {"Figure", kFigure}, {"Root", kFigure}, {"Pelvis", kRoot},
    {"Tail0", kPelvis}, {"Tail1", kTail0}, {"Tail2", kTail1},
    {"Tail3", kTail2}, {"Tail4", kTail3}, {"Tail5", kTail4},
    {"Spine0", kRoot}, {"Spine1", kSpine0}, {"Spine2", kSpine1},
    {"Neck0", kSpine2}, {"Neck1", kNeck0}, {"Neck2", kNeck1}, {"Neck3", kNeck2},
    {"Head", kNeck3}, {"Snout", kHead}, {"Mouth", kSnout}, {"Tummy", kSpine0},
    {"Left_Hips", kPelvis}, {"Right_Hips", kPelvis},
    {"Left_Leg", kLeftHips}, {"Right_Leg", kRightHips},
    {"Left_Foot", kLeftLeg}, {"Right_Foot", kRightLeg},
    {"Left_Arm0", kSpine2}, {"Right_Arm0", kSpine2},
    {"Left_Arm1", kLeftArm0}, {"Right_Arm1", kRightArm0},
    {"Left_Hand", kLeftArm1}, {"Right_Hand", kRightArm1},
    {"EyesCue", kFigure}, {"MouthCue", kFigure}, {"GazeCue", kFigure},
    {"Jaw", kHead}, {"Left_Eye", kHead}, {"Right_Eye", kHead},
    {"Left_Lid", kHead}, {"Right_Lid", kHead}, {"Left_LowerLid", kHead}, {"Right_LowerLid", kHead},
    {"Left_Brow", kHead}, {"Right_Brow", kHead}, {"Left_Cheek", kHead}, {"Right_Cheek", kHead},
}};
// clang-format on

constexpr std::array<std::string_view, 4> kWingNames = {"Left_Wing0", "Right_Wing0", "Left_Wing1",
                                                        "Right_Wing1"};

constexpr float kPetTailCurl = 65;

// Pendulum-like legs: a gait's speed grows with the root of the leg's length.
constexpr float kWalkPace = 1.35f;
constexpr float kRunPace = 4.2f;

}  // namespace

// Holds only while each right bone directly follows its left one. A bone on the midline is its own
// twin.
Bone Twin(Bone bone) {
  const std::string_view name = kBones[bone].name;
  return bone + (name.starts_with("Left_") ? 1 : name.starts_with("Right_") ? -1 : 0);
}

Bone ParentOf(Bone bone) { return kBones[bone].parent; }

std::string_view BoneName(Bone bone, Stance stance) {
  // The range covers four bones, two on each side; a flyer's hands keep their ordinary names.
  const bool wing = stance == Stance::kFlyer && bone >= kLeftArm0 && bone <= kRightArm1;
  return wing ? kWingNames[bone - kLeftArm0] : kBones[bone].name;
}

Rig RigOf(const Look& look) {
  const Anatomy anatomy(look);
  const float scale = look.scale;
  Rig rig;
  rig.stance = look.stance;
  for (int bone = 0; bone < kBoneCount; ++bone) rig.joints[bone] = anatomy.joints[bone] * scale;
  rig.skull = anatomy.head.centre * scale;
  rig.tail_tip = anatomy.line.At(BodyLine::kTailTip).centre * scale;
  for (const Vec3& point : TrunkUnderside(anatomy)) rig.trunk.push_back(point * scale);
  rig.head_radius = look.head.radius * scale;
  rig.eye_yaw = look.head.eye_yaw;
  rig.tail_curl = look.quality == Quality::kPet ? kPetTailCurl : 0;
  rig.body_radius = look.torso.belly * scale;
  rig.hip_height = look.torso.height * scale;
  // The back may stand higher than the head, so the taller of the two counts.
  rig.height = std::max(rig.skull.y + rig.head_radius, rig.hip_height + rig.body_radius);
  rig.length = rig.joints[kMouth].z - rig.tail_tip.z;
  rig.leg_length = rig.joints[kLeftHips].y;
  rig.foot_length = (look.legs.foot + look.legs.ankle * 0.5f) * scale;
  // A leg of 0.49 walks at 1.35 * 0.7 = 0.945 and runs at 2.94; a leg four times as long doubles
  // both.
  rig.walk_speed = kWalkPace * std::sqrt(rig.leg_length);
  rig.run_speed = kRunPace * std::sqrt(rig.leg_length);
  return rig;
}

}  // namespace art
