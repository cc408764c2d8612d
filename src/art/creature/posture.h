#pragma once

#include "art/creature/look.h"

namespace art {

// A pose in an animator's terms, which fits any creature. All zero is standing at ease. Angles are degrees,
// distances count in leg lengths, and the rest run from 0 to 1 unless said otherwise. Right is the
// creature's own right. Name only what differs, in this order: {.crouch = 0.4f, .head_pitch = 20, .jaw = 1}.
struct Posture {
  // A biped's arm or a flyer's wing. A quadruped lifts the front leg.
  struct Arm {
    float raise = 0;   // forward and up; 90 is overhead
    float spread = 0;  // outward; negative hugs
    float bend = 0;    // the elbow
  };
  // Feet stay where they stand, whatever the body does, until they are moved here.
  struct Foot {
    Vec3 offset{0};
    float pitch = 0;  // positive is on tiptoe, negative on the heel
  };

  // The whole figure, feet and all.
  Vec3 travel{0};    // y is a hop
  float spin = 0;    // to the right
  float flip = 0;    // forward, about the hips
  float tumble = 0;  // to the right, about the hips
  float squash = 0;  // 0.2 is clearly flattened; negative stretches

  // Whole-body attitudes, which may be mixed.
  float crouch = 0;  // negative stands tall
  float sit = 0;
  float lie = 0;       // on the belly, chin down
  float keel = 0;      // fallen on the right side; negative on the left
  float rear = 0;      // up on the hind legs
  float graze = 0;     // mouth to the ground
  float airborne = 0;  // the legs hang from the body
  float soar = 0;      // the body lies level, as in flight

  // The body over its feet.
  Vec3 shift{0};
  float lean = 0;    // forward
  float sway = 0;    // to the right
  float twist = 0;   // hips and all, to the right
  float bend = 0;    // the chest alone, to the right
  float breath = 0;  // swells the belly; -1 to 1, more for a joke

  float neck_pitch = 0;  // up
  float neck_yaw = 0;    // to the right
  float head_pitch = 0;
  float head_yaw = 0;
  float head_roll = 0;

  float jaw = 0;
  float smile = 0;  // -1 is sad
  float brows = 0;  // -1 is cross, 1 is surprised
  float eyes_closed = 0;
  float squint = 0;  // 1 is shut with laughter
  Vec2 gaze{0};      // degrees right and up

  Arm left_arm{}, right_arm{};
  Foot left_foot{}, right_foot{};
  Foot left_paw{}, right_paw{};  // a quadruped's front feet

  float tail_yaw = 0;  // the tip swings to the right; it follows late by itself
  float tail_lift = 0;

  float wings = 0;  // folded to spread
  float flap = 0;   // up; also a swimmer's flippers

  Arm& ArmOn(int side) { return side < 0 ? left_arm : right_arm; }
  Foot& FootOn(int side) { return side < 0 ? left_foot : right_foot; }
  Foot& PawOn(int side) { return side < 0 ? left_paw : right_paw; }
};

// Control by control, so that one posture can be layered on another.
Posture operator+(const Posture& a, const Posture& b);
Posture operator*(const Posture& posture, float factor);
inline Posture Mix(const Posture& a, const Posture& b, float share_of_b) {
  return a * (1 - share_of_b) + b * share_of_b;
}

// Left for right.
Posture Mirrored(Posture posture);

}  // namespace art
