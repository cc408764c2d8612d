#pragma once

#include <functional>

#include "art/creature/posture.h"
#include "art/creature/rig.h"

namespace art {

// A bone within its parent.
struct BonePose {
  Vec3 position{0};
  Quat rotation = platform::kNoRotation;
  Vec3 scale{1};
};
using Skeleton = std::array<BonePose, kBoneCount>;

// Turns postures into bone poses for one rig: legs by inverse kinematics, and tail, head and wing tips
// trailing behind the body.
class Poser {
 public:
  // The posture so many seconds ago.
  using History = std::function<Posture(float seconds_ago)>;

  explicit Poser(const Rig& rig);

  Skeleton Solve(const History& history) const;
  Skeleton Solve(const Posture& still) const;

 private:
  Posture Expanded(Posture posture) const;
  // How far `attitude` must go for the chin to touch the ground.
  float Reach(float& amount, const Posture& attitude);

  Rig rig_;
  float torso_pitch_;
  float graze_reach_ = 0;
  float lie_reach_ = 0;
};

}  // namespace art
