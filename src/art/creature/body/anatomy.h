#pragma once

#include <vector>

#include "art/creature/body/field.h"

namespace art {

// The line through the middle of the body, from the head to the tip of the tail.
class BodyLine {
 public:
  // Places along the line.
  static constexpr float kNape = 0, kShoulders = 1, kHips = 2, kTailTip = 3;

  struct Station {
    Vec3 centre{0};
    Vec3 back{0, 1, 0};  // away from the belly
    float radius = 0;
    float place = 0;
    float distance = 0;  // along the line from the head
  };

  explicit BodyLine(const Look& look);

  Station At(float place) const;
  // The station beside a point. It changes smoothly with the point, even inside a bend.
  Station Beside(Vec3 point) const;

 private:
  std::vector<Station> stations_;
};

// The head's own space has the middle of the skull at the origin and the skull's radius as its unit.
struct HeadShape {
  HeadShape(const Look::Head& look, Quality quality, Vec3 centre);

  Vec3 ToBody(Vec3 local) const { return centre + local * radius; }
  Vec3 ToLocal(Vec3 point) const { return (point - centre) / radius; }
  // How far a point of the head's space lies above the smiling surface that parts the lips.
  float AboveLips(Vec3 local) const;

  Vec3 centre;
  float radius;
  Vec3 snout;      // the middle of the snout's round end
  float tip_z;     // the front of the snout
  float corner_z;  // where the mouth ends
  float lip_y;     // the lips' height at the front
  float corner_y;
};

// A look laid out in space, in the record's own units: joints, and the field of the bare skin.
struct Anatomy {
  explicit Anatomy(const Look& look);

  // Where the right foot's or hand's toes end, and which way they point.
  struct Digit {
    Vec3 tip;
    Vec3 direction;
    float radius;
    Bone bone;
  };

  const Look& look;
  BodyLine line;
  HeadShape head;
  std::array<Vec3, kBoneCount> joints{};

  std::vector<Digit> digits;
  Field field;

 private:
  void PlacePair(Bone left, Vec3 right_position);
  void AddTorso();
  void AddChain(float from, float to, Bone before, Bone first, int bones, Bone after, float blend);
  void AddHead();
  void AddEyeSockets();
  void AddLeg(Bone upper, Vec3 top, float thigh, float knee_forward);
  void AddFoot(Bone foot, Vec3 ankle);
  void AddArm();
  void PlaceWing();
};

// The unit vector `yaw` degrees to the right of forward and `pitch` degrees up.
Vec3 Heading(float yaw, float pitch);

}  // namespace art
