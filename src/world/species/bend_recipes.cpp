/*
 * Builds the lists of bends that a Bender applies, one for each kind of skeleton. Small functions
 * give the parts of a body, and the recipes join them with operator+ in the order in which they
 * will act. Each bend holds a function that reads the species only when the bend is applied. Its
 * angles go to every bone in it, so they add up along a chain: at a spineX of 4, five spine links
 * come to 20 degrees in sum.
 */
#include "world/species/bend_recipes.h"

#include "world/species/species.h"

namespace world::bends {
namespace {

using namespace platform;
using S = const Species&;
using Angles = std::function<Vec3(S)>;

// Named after the way y points. In most of them z is down, so that a positive z angle turns to the left.
const BoneAxes kBackward{-kRight, -kForward, -kUp};
const BoneAxes kOnward{kRight, kForward, -kUp};
const BoneAxes kAcross{-kForward, kRight, -kUp};
const BoneAxes kAcrossUpright{kForward, kRight, kUp};
const BoneAxes kUpright{-kForward, kUp, kRight};
// Necks that rise from the shoulders.
const BoneAxes kSlanting = glm::mat3_cast(Euler(-45, 0, 0)) * kBackward;
const BoneAxes kErect = glm::mat3_cast(Euler(-90, 0, 0)) * kBackward;

const Links kHead{"Head"};

Bends operator+(Bends a, const Bends& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bend Tail(Links links) {
  return {{std::move(links)}, kBackward, [](S s) { return Vec3(0, 0, -s.spineX); }};
}

Bend Spine() {
  return {{{"Spine", 5}}, kBackward, [](S s) { return Vec3(0, 0, s.spineX); }};
}

// The y angle grows with both look angles: with headY at 20 and headX at half of yaw_max it is 10.
// yaw_max must not be 0.
Bend QuadrupedNeck() {
  return {{{"Neck", 4}, kHead}, kBackward, [](S s) {
            return Vec3(s.headY, s.headY * s.headX / s.yaw_max, s.headX);
          }};
}

// The legs swing outward as it leans into a turn. A left limb's axes may differ from its twin's.
Bend LimbsAboutX(std::vector<Links> limbs) {
  return {std::move(limbs), kAcross, [](S s) { return Vec3(-s.roll, 0, 0); }};
}

Bend LimbAboutY(std::string limb) {
  return {{{std::move(limb)}}, kOnward, [](S s) { return Vec3(0, s.roll, 0); }};
}

// The x of kAcross points backward and the y of kOnward forward, so -roll about the one and +roll
// about the other are the same turn, and the four limbs swing alike.
Bends FourLegs() {
  return {LimbsAboutX({{"Right_Hips"}, {"Left_Hips"}, {"Right_Arm0"}}), LimbAboutY("Left_Arm1")};
}

Bend TwoLegs() { return LimbsAboutX({{"Right_Hips"}, {"Left_Hips"}}); }
// Links 2 to 6 of 7, as `last` follows from the count.
Bend LargeBipedTail() { return Tail({"Tail", 7, 2}); }

Vec3 BipedLook(S s) { return {-s.headY, s.headX / s.yaw_max, s.headX}; }
Vec3 TestLook(S s) { return {-s.TestY, s.TestZ, s.TestX}; }

Bends Trunk() { return {Spine(), Tail({"Tail", 9})}; }

Bend LongNeck(int first, int last, Angles angles) {
  return {{{"Neck", 17, first, last}}, kBackward, std::move(angles)};
}

Vec3 OnlyYaw(S s) { return {0, 0, s.headX}; }
Vec3 OnlyNod(S s) { return {s.headY, 0, 0}; }

Bend BankingRoot() {
  return {{{"Root"}}, kAcross, [](S s) { return Vec3(s.roll, s.pitch, 0); }, Bend::Style::kTilt};
}

struct Wings {
  float elbow_fold = 0.5f;  // for each degree of roll
  float hand_fold = 1;
  bool twists_at_elbow = false;  // else at the shoulder
};

// In a dive and in a bank the wings fold. `side` is 1 for the right and -1 for the left.
Bends Wing(std::string name, float side, Wings wings) {
  // A climb, whose pitch is below 0, adds no fold. At a pitch of 30 and a roll of -20, with 0.5
  // for each degree of roll, the fold is 30 + 10 = 40.
  const auto fold = [](S s, float by_roll) {
    return std::clamp(s.pitch, 0.0f, 90.0f) + by_roll * std::abs(s.roll);
  };
  // The recipe outlives this call, so the lambdas copy what they use. Only one wing twists here:
  // at a roll of 20 the left gets -20 and the right 0.
  const auto shoulder = [=](S s) {
    const float twist = wings.twists_at_elbow ? 0 : std::clamp(side * s.roll, -35.0f, 0.0f);
    return Vec3(0.5f * s.roll, twist, -side * std::clamp(s.pitch, 0.0f, 35.0f));
  };
  const auto elbow = [=](S s) {
    const float twist = wings.twists_at_elbow ? std::clamp(-side * s.roll, -15.0f, 10.0f) : 0;
    return Vec3(0, twist, side * fold(s, wings.elbow_fold));
  };
  // The z angles change sign from joint to joint, so the wing closes in a zigzag: at a pitch of 30
  // and no roll the right one gets -30, 30 and -30.
  return {{{{name + "_Wing0"}}, kAcross, shoulder},
          {{{name + "_Wing1"}}, kAcross, elbow},
          {{{name + "_Hand"}}, kAcross, [=](S s) { return Vec3(0, 0, -side * fold(s, wings.hand_fold)); }}};
}

Bends Flyer(int neck_bones, Wings wings) {
  const Bend neck{{{"Neck", neck_bones}, kHead}, kAcross, [](S s) {
                    return Vec3(-s.headX * s.headY / s.yaw_max, -s.headY, s.headX);
                  }};
  return Bends{BankingRoot()} + Wing("Right", 1, wings) + Wing("Left", -1, wings) + Bends{neck};
}

}  // namespace

Bends Neck(Links neck, float twist) {
  const auto look = [twist](S s) { return Vec3(twist * s.headY * s.headX / s.yaw_max, -s.headX, -s.headY); };
  return {{{std::move(neck), kHead}, kUpright, look, Bend::Style::kAddAngles}};
}

Bends WithRollingHips(Bends bends) {
  // With z pointing backward, -roll is the same swing that TwoLegs and FourLegs give, so a recipe
  // that holds one of those would swing its hips twice.
  const BoneAxes z_backward{-kRight, kUp, -kForward};
  return bends +
         Bends{{{{"Right_Hips"}, {"Left_Hips"}}, z_backward, [](S s) { return Vec3(0, 0, -s.roll); }}};
}

// A bend of style kAddAngles reads its bone's rotation in the world, which the root's tilt
// changes, so the tilt has to be done by then.
Bends WithBankingRoot(Bends bends) { return Bends{BankingRoot()} + bends; }

Bends DivingRoot() {
  return {{{{"Root"}},
           kBackward,
           [](S s) { return Vec3(std::clamp(-s.pitch, -90.0f, 90.0f), 0, 0); },
           Bend::Style::kTilt}};
}

Bends Quadruped(int tail_bones) {
  return Bends{Spine(), QuadrupedNeck(), Tail({"Tail", tail_bones})} + FourLegs();
}

Bends ClubTailed() {
  const Bend tail{{{"Tail", 6}}, kBackward, [](S s) {
                    return Vec3(s.spineY, s.spineY * s.spineX / s.yaw_max, -s.spineX);
                  }};
  return Bends{Spine(), QuadrupedNeck(), tail} + FourLegs();
}

// The nod grows toward the head, by 0, 0, 1, 1.5 and 2 times headY, or 4.5 in all, while each link
// takes the full headX.
Bends Para() {
  const auto link = [](Links links, float nod) {
    return Bend{{std::move(links)}, kSlanting, [nod](S s) { return Vec3(nod * s.headY, s.headX, s.headX); }};
  };
  return Trunk() + FourLegs() +
         Bends{link({"Neck", 4, 0, 1}, 0), link({"Neck", 4, 2, 2}, 1), link({"Neck", 4, 3, 3}, 1.5f),
               link(kHead, 2)};
}

Bends Igua() {
  return Trunk() + FourLegs() +
         Bends{{{{"Neck", 4, 0, 1}}, kSlanting, [](S s) { return Vec3(s.headY, s.headX, s.headX); }},
               {{{"Neck", 4, 2, 3}}, kSlanting, [](S s) { return Vec3(0, s.headX, s.headX); }},
               {{kHead}, kSlanting, [](S s) { return Vec3(3 * s.headY, 0, 0); }}};
}

Bends Oura() {
  return Trunk() + FourLegs() + Bends{{{{"Neck", 4}, kHead}, kErect, [](S s) {
                                         return Vec3(s.headY, s.headX, s.headX / s.yaw_max);
                                       }}};
}

// The three ranges cover links 0 to 16 with no gap or overlap. The lower ones yaw and the upper
// ones nod; headX counts 11 times in all and headY 10.
Bends Brach() {
  const auto top = [](S s) { return Vec3(s.headY, s.headX / s.yaw_max, s.headX); };
  return Trunk() + Bends{LongNeck(0, 7, OnlyYaw),
                         LongNeck(8, 14, OnlyNod),
                         LongNeck(15, 16, top),
                         {{kHead}, kBackward, top}};
}

Bends Arge() {
  const auto top = [](S s) { return Vec3(s.headY, s.headX / s.yaw_max, 0); };
  return Trunk() + Bends{LongNeck(0, 7, OnlyYaw),
                         LongNeck(8, 9, [](S s) { return OnlyNod(s) + OnlyYaw(s); }),
                         LongNeck(10, 11, OnlyNod),
                         LongNeck(12, 16, top),
                         {{kHead}, kBackward, top}};
}

// Here z points up, so headX and spineX carry the opposite signs from those in QuadrupedNeck,
// Spine and Tail, for the same turns.
Bends Dime() {
  return {{{{"Neck", 3}, kHead}, kAcrossUpright, [](S s) { return Vec3(0, -s.headY, -s.headX); }},
          {{{"Spine", 5, 0, 3}}, kAcrossUpright, [](S s) { return Vec3(0, 0, -s.spineX); }},
          {{{"Tail", 9}}, kAcrossUpright, [](S s) { return Vec3(0, 0, s.spineX); }}};
}

// The x of kOnward and the y of kAcross both point right, so the arms make the same turn, 24
// degrees at a headY of 3.
Bends SmallBiped(int tail_bones, bool test_neck) {
  return {{{{"Spine", 6}}, kOnward, BipedLook},
          {{{"Neck", 4}, kHead}, kOnward, test_neck ? TestLook : BipedLook},
          {{{"Left_Arm0"}}, kOnward, [](S s) { return Vec3(8 * s.headY, 0, 0); }},
          {{{"Right_Arm0"}}, kAcross, [](S s) { return Vec3(0, 8 * s.headY, 0); }},
          Tail({"Tail", tail_bones}),
          LimbsAboutX({{"Right_Hips"}}),
          LimbAboutY("Left_Hips")};
}

Bends LargeBiped() {
  return Rex() + Bends{{{{"Spine", 3}}, kOnward, [](S s) { return Vec3(-s.headY, 0, s.headX); }},
                       {{{"Neck", 3}, kHead}, kOnward, BipedLook}};
}

Bends Spino() { return Rex() + Bends{{{{"Neck", 3}, kHead}, kOnward, TestLook}}; }
Bends Rex() { return {LargeBipedTail(), TwoLegs()}; }

Bends Ptera() { return Flyer(7, {}); }
// At a roll of 30 the elbow folds by 10 and the hand by 15, where the defaults give 15 and 30.
Bends Dimo() { return Flyer(4, {.elbow_fold = 1 / 3.0f, .hand_fold = 0.5f}) + Bends{Tail({"Tail", 6})}; }
Bends Quet() { return Flyer(7, {.twists_at_elbow = true}); }

Bends Heli() {
  return DivingRoot() +
         Bends{{{{"Spine", 8}, kHead}, kBackward, [](S s) { return Vec3(s.spineY, 0, s.spineX); }},
               {{{"Tail", 9}}, kBackward, [](S s) { return Vec3(-s.spineY, 0, -s.spineX); }}};
}

}  // namespace world::bends
