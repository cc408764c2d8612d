#pragma once

#include "art/creature/acting.h"
#include "art/creature/poser.h"
#include "platform/render/mesh_builder.h"

namespace scenes::outdoor {

// Places on a body that props and effects go to.
enum class Spot { kCrown, kNose, kMouth, kBelly, kLeftFoot, kRightFoot, kGround };

// One kind of creature at its size on the stage. It fits a script, which is written once for all kinds, to
// its own body. In such a script `travel` counts in stage metres.
class Actor {
 public:
  struct Anchor {
    art::Bone bone;
    platform::Vec3 offset;
  };

  Actor(const std::string& look_name, float height);

  const art::Look& GetLook() const { return *look_; }
  const art::Rig& GetRig() const { return rig_; }
  // Stage metres for each of the rig's.
  float Scale() const { return scale_; }
  bool HasFourLegs() const { return rig_.stance == art::Stance::kQuadruped; }

  // `heading_on` keeps a four-legged body from standing at an angle, which otherwise shows it off.
  art::Script Fitted(art::Script script, bool heading_on = false) const;

  Anchor AnchorOf(Spot spot) const;
  // Where a spot is, and how it is turned, at a moment of a script.
  platform::Placement Follow(const art::Script& script, float time, Spot spot) const;
  platform::Vec3 Where(const art::Script& script, float time, Spot spot) const {
    return Follow(script, time, spot).position;
  }

  // Raises the foot that is nearest the child, by leg lengths.
  art::Posture Lift(int side, platform::Vec3 offset, float pitch = 0) const;
  // A run on the spot whose feet keep pace with a path of that length, time and easing.
  art::Script Running(float metres, float seconds, platform::Ease ease = platform::Ease::kLinear) const;

 private:
  const art::Look* look_;
  art::Rig rig_;
  art::Poser poser_;
  float scale_;
};

}  // namespace scenes::outdoor
