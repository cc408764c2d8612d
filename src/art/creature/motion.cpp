/*
 * Turns a motion into a script of postures over time, and bakes that into a shared clip.
 * MotionClip asks MovementOf for the script, which takes the bare motion from Plain and lays a
 * growl or a snap on top. Plain sends the five gaits to Gait and plays the rest from the table in
 * RecipeOf, whose scripts run from 0 to 1 and are stretched to seconds there. Scripts are sums of
 * postures, so small parts such as Breathing and Munching serve in several motions. Clips that
 * follow one another share their end postures, and a change to one of those moves both sides of
 * the join.
 */
#include "art/creature/motion.h"

#include "art/creature/gait.h"
#include "platform/scene/memo.h"

namespace art {
namespace {

using platform::Ease;
using platform::kForward;
using platform::kRight;

// A recipe's script runs from 0 to 1, whatever the clip's length.
struct Recipe {
  std::string_view name;
  float seconds;  // for a creature whose legs are a metre long
  bool loops;
  Script script;  // empty for a gait
};

constexpr bool kLoop = true, kOnce = false;

// Counts in whole turns, so a looping script multiplies t by a whole number: Wave(3 * t) is back
// where it began at t = 1, while 2.5 turns would make the loop jump.
float Wave(float turns) { return std::sin(2 * platform::kPi * turns); }
// 0 at both ends of the clip and 1 between them.
float Swell(float t) { return platform::SmoothStep(0, 0.18f, t) * platform::SmoothStep(1, 0.8f, t); }

// Gives both arms the same pose. The jump swings them from a raise of -20 when coiled to 35 in the
// air.
Posture Arms(float raise, float spread = 0, float bend = 0) {
  return {.left_arm = {raise, spread, bend}, .right_arm = {raise, spread, bend}};
}

// These attitudes are the joints between clips. ToSit ends in kSeated, Sit breathes around it and
// SitToSleep starts from it, so one clip can follow another without a jump.
const Posture kSeated{.sit = 1, .smile = 0.3f, .tail_yaw = 40};
const Posture kAsleep{
    .lie = 1, .neck_yaw = 18, .head_roll = 10, .smile = 0.2f, .eyes_closed = 1, .tail_yaw = 95};
// The base of Eat, Chew and Drink, and the end of ToEat.
const Posture kGrazing{.graze = 1, .eyes_closed = 0.25f, .tail_lift = 10};
const Posture kReared{.rear = 1, .neck_pitch = -8, .smile = 0.4f, .wings = 0.8f};
const Posture kBraced{
    .crouch = 0.5f, .lean = 4, .neck_pitch = -10, .brows = -1, .tail_lift = 30, .wings = 0.5f};
const Posture kInAir =
    Posture{.airborne = 1, .jaw = 0.4f, .smile = 0.7f, .brows = 0.6f, .tail_lift = 15, .wings = 1} +
    Arms(35, 15);
const Posture kKnockedOut{
    .keel = 1, .neck_pitch = -10, .jaw = 0.3f, .smile = -0.5f, .eyes_closed = 1, .tail_lift = -15};
const Posture kSoaring{
    .soar = 1, .neck_pitch = 12, .head_pitch = -14, .smile = 0.4f, .tail_lift = -10, .wings = 1};
const Posture kHovering{.airborne = 1, .smile = 0.4f, .wings = 1};

Posture Breathing(float t) {
  return Posture{.squash = -0.008f * Wave(t),
                 .crouch = 0.04f - 0.04f * Wave(t),
                 .breath = Wave(t) * 0.7f,
                 .head_pitch = 1.5f * Wave(t - 0.12f),
                 .tail_yaw = 14 * Wave(t),
                 .flap = 3 * Wave(t)};
}

Posture Idle(float t) {
  const Posture rock{.shift = {0.025f * Wave(t), 0, 0},
                     .sway = 1.2f * Wave(t),
                     .head_yaw = 3 * Wave(t),
                     .head_roll = 3 * Wave(t - 0.1f),
                     .smile = 0.25f};
  // Two breaths go to one slow rock of the body. The arms lag the breath by slightly different
  // amounts, so that they don't move as one.
  return Breathing(2 * t) + rock +
         Posture{.left_arm = {0, 0, 7 * Wave(2 * t - 0.1f)}, .right_arm = {0, 0, 7 * Wave(2 * t - 0.15f)}};
}

Script Holding(const Posture& posture) {
  // Holds a copy of the posture, so the script may outlive the argument it was made from.
  return [posture](float t) { return posture + Breathing(t); };
}

// From one attitude to another with a little gathering of strength on the way.
Script Settling(const Posture& from, const Posture& to) {
  // Both ends are exactly the given attitudes, without any breathing, to meet the clips on either
  // side. The squash of 0.05 at 0.78 is the weight sinking in before the body comes to rest.
  return Through({{0, from},
                  {0.15f, from + Posture{.squash = -0.025f, .head_pitch = 5}},
                  {0.78f, to + Posture{.squash = 0.05f}},
                  {1, to}});
}

Script LookAround() {
  const Posture left{
      .twist = -5, .neck_yaw = -22, .head_yaw = -22, .head_roll = -6, .brows = 0.5f, .gaze = {-14, 3}};
  // The second key of each side is the first one enlarged by a tenth, so the neck's yaw drifts
  // from -22 to -24.2 rather than freezing while the creature looks.
  return Through({{0},
                  {0.16f, left},
                  {0.38f, left * 1.1f},
                  {0.56f, Mirrored(left)},
                  {0.8f, Mirrored(left) * 1.1f},
                  {1}});
}

Posture Sniff(float t) {
  // Seven quick nods ride on one slow sweep of the neck. The factor Swell(t) brings the whole
  // posture to nothing at both ends, so the clip starts and ends at ease.
  return Posture{.graze = 0.55f,
                 .neck_yaw = 20 * Wave(t),
                 .head_pitch = 3 * Wave(7 * t),
                 .eyes_closed = 0.45f,
                 .tail_yaw = 25 * Wave(2 * t),
                 .tail_lift = 15} *
         Swell(t);
}

Posture Shake(float t) {
  // The head's yaw and roll run 0.2 and 0.3 of a turn ahead of the body, so the shake passes
  // through the creature instead of turning it as one block.
  return Posture{.crouch = 0.3f,
                 .sway = 7 * Wave(4 * t),
                 .twist = 8 * Wave(4 * t),
                 .head_yaw = 16 * Wave(4 * t + 0.2f),
                 .head_roll = 15 * Wave(4 * t + 0.3f),
                 .eyes_closed = 1,
                 .tail_yaw = 45 * Wave(4 * t),
                 .wings = 0.6f} *
         Swell(t);
}

Script Yawn() {
  const Posture stretch{.squash = -0.06f,
                        .lean = -5,
                        .breath = 1.5f,
                        .neck_pitch = 8,
                        .head_pitch = 20,
                        .jaw = 1,
                        .brows = 0.6f,
                        .eyes_closed = 1,
                        .tail_lift = 30,
                        .wings = 1};
  // The stretch grows by 8 percent from 0.35 to 0.6 to keep the held pose alive. The eyes are
  // still half shut at 0.8, after the body has already sunk back.
  return Through({{0},
                  {0.35f, stretch},
                  {0.6f, stretch * 1.08f},
                  {0.8f, {.squash = 0.04f, .crouch = 0.25f, .eyes_closed = 0.55f}},
                  {1}});
}

Posture Wag(float t) {
  // The crouch makes six bobs to the tail's three swings, one for each side the tail goes to.
  // Twist and bend have opposite signs, so the body snakes against itself.
  return Posture{.crouch = 0.2f + 0.2f * Wave(6 * t),
                 .twist = -6 * Wave(3 * t),
                 .bend = 6 * Wave(3 * t),
                 .head_roll = 11 * Wave(t),
                 .jaw = 0.35f,
                 .smile = 1,
                 .squint = 0.3f,
                 .tail_yaw = 75 * Wave(3 * t),
                 .tail_lift = 25} *
         Swell(t);
}

// The head's part of a roar, which can go on top of anything.
Posture Growl(float t) {
  // Built on the first call and kept, as this runs for each sample of a clip.
  static const Script script = [] {
    const Posture open{
        .breath = -0.5f, .neck_pitch = -6, .head_pitch = 24, .jaw = 1, .brows = -0.7f, .squint = 0.3f};
    return Through({{0},
                    {0.14f, {.breath = 1.5f, .neck_pitch = 8, .head_pitch = -8}},
                    {0.28f, open, Ease::kOutBack},
                    {0.74f, open},
                    {1}});
  }();
  const Posture posture = script(t);
  // The shaking of the head is scaled by the jaw, so it comes and goes with the open mouth and
  // adds nothing where the jaw is at 0.
  return posture + Posture{.head_yaw = 9 * Wave(2 * t), .head_roll = 4 * Wave(5 * t)} * posture.jaw;
}

Posture Roar(float t) {
  const Posture growl = Growl(t);
  const Posture body{.crouch = 0.3f,
                     .shift = {0, 0, 0.1f},
                     .lean = 5,
                     .left_arm = {0, 30, 30},
                     .right_arm = {0, 30, 30},
                     .tail_lift = 40,
                     .wings = 1};
  // The body's share follows the jaw as well. It needs no keys of its own and stays in time if
  // those of Growl are moved.
  return growl + body * growl.jaw;
}

Posture Snap(float t) {
  // The head draws back with the jaw open, lunges, and shuts the jaw between 0.42 and 0.5, as it
  // nears its furthest reach of 0.24. The yaw at 0.68 is a tug to the side. MovementOf adds this
  // to other motions, so it moves no legs and begins and ends at nothing.
  static const Script script = Through(
      {{0},
       {0.25f, {.shift = {0, 0, -0.12f}, .neck_pitch = 12, .head_pitch = 10, .jaw = 1, .brows = -1}},
       {0.42f, {.shift = {0, -0.04f, 0.2f}, .neck_pitch = -26, .head_pitch = 24, .jaw = 1, .brows = -1}},
       {0.5f,
        {.shift = {0, -0.06f, 0.24f}, .neck_pitch = -28, .head_pitch = 12, .brows = -1, .squint = 0.5f}},
       {0.68f, {.shift = {0, 0, 0.1f}, .neck_pitch = -14, .head_yaw = 14, .brows = -1}},
       {1}});
  return script(t);
}

Posture Bite(float t) {
  // Adds the body's effort, which Snap leaves out because it must also fit on top of a walk or a
  // flight.
  return Snap(t) + Posture{.crouch = 0.3f, .lean = 6, .tail_lift = 25, .wings = 0.7f} * Swell(t);
}

Script Butt() {
  // The head stays lowered at a pitch of -20 from the wind-up at 0.3 to the blow at 0.46, while
  // the body travels from -0.22 to 0.32. Then it is tossed up to 18.
  return Through(
      {{0},
       {0.3f, {.crouch = 0.5f, .shift = {0, 0, -0.22f}, .neck_pitch = -12, .head_pitch = -20, .brows = -1}},
       {0.46f,
        {.crouch = 0.3f,
         .shift = {0, 0, 0.32f},
         .lean = 5,
         .neck_pitch = -14,
         .head_pitch = -20,
         .brows = -1,
         .eyes_closed = 0.7f}},
       {0.62f,
        {.shift = {0, 0, 0.24f},
         .neck_pitch = 8,
         .head_pitch = 18,
         .head_roll = 12,
         .brows = -1,
         .tail_lift = 30}},
       {1}});
}

Script TailSwipe(int side) {
  const Posture wound{
      .crouch = 0.5f, .twist = 12, .neck_yaw = 15, .brows = -1, .tail_yaw = -70, .tail_lift = 30};
  const Posture swung{.spin = -42,
                      .crouch = 0.4f,
                      .twist = -14,
                      .neck_yaw = 35,
                      .jaw = 0.5f,
                      .brows = -1,
                      .tail_yaw = 135,
                      .tail_lift = 15};
  const Script right = Through({{0, kBraced}, {0.22f, wound}, {0.42f, swung}, {0.6f, swung}, {1, kBraced}});
  // Just the right-hand swipe is written out, and a negative side mirrors each posture of it. Both
  // start and end in kBraced, the stance that kThreaten holds between blows.
  return [=](float t) { return side > 0 ? right(t) : Mirrored(right(t)); };
}

Posture Munching(float t) {
  // The roll is a quarter turn ahead of the pitch, so the head circles instead of nodding. The jaw
  // runs from 0 to 0.4. Callers pass whole multiples of t to keep their loops closed.
  return {.head_pitch = 3 * Wave(t),
          .head_roll = 3 * Wave(t + 0.25f),
          .jaw = 0.2f + 0.2f * Wave(t),
          .smile = 0.6f};
}

Posture Eat(float t) {
  return kGrazing + Munching(3 * t) + Posture{.neck_yaw = 7 * Wave(t), .tail_yaw = 28 * Wave(t)};
}

Posture Chew(float t) {
  // The head rises to 0.3 of the grazing pose in the middle and is fully down at both ends. There
  // Chew equals the first posture of Eat, so the two can alternate without a jump.
  return kGrazing * (1 - 0.7f * Swell(t)) + Munching(4 * t) +
         Posture{.squint = 0.55f * Swell(t), .tail_yaw = 28 * Wave(t)};
}

Posture Drink(float t) {
  // Breath, head and jaw share one wave, three gulps to a loop. The jaw stays between 0.06 and
  // 0.22, so it never quite shuts.
  return kGrazing + Posture{.breath = Wave(3 * t),
                            .head_pitch = 2 * Wave(3 * t),
                            .jaw = 0.14f + 0.08f * Wave(3 * t),
                            .eyes_closed = 0.75f,
                            .tail_yaw = 14 * Wave(t)};
}

Posture Sleep(float t) {
  return kAsleep +
         Posture{.squash = -0.018f * Wave(t), .breath = 1.3f * Wave(t), .jaw = 0.05f - 0.05f * Wave(t)};
}

Posture Rear(float t) {
  // The arms paddle in turn: each runs from 0 to 28, and one is at its top when the other is at 0.
  // ToRear ends in Rear(0), so a change here carries over to the way in.
  return kReared + Breathing(t) +
         Posture{.left_arm = {14 + 14 * Wave(2 * t)}, .right_arm = {14 - 14 * Wave(2 * t)}};
}

Script Die() {
  const Posture dizzy{
      .crouch = 0.3f, .sway = -9, .head_roll = -16, .jaw = 0.4f, .smile = -0.6f, .eyes_closed = 0.55f};
  // Staggers, topples by 0.7, bounces up by 0.12 and comes to rest. The last key is plain
  // kKnockedOut because the clip holds it and Revive starts from it.
  return Through(
      {{0},
       {0.14f, {.squash = -0.06f, .lean = -7, .head_pitch = 22, .jaw = 0.9f, .smile = -1, .brows = 1}},
       {0.38f, dizzy},
       {0.7f, kKnockedOut, Ease::kInQuad},
       {0.82f, kKnockedOut + Posture{.travel = {0, 0.12f, 0}, .tumble = 7}, Ease::kOutQuad},
       {1, kKnockedOut}});
}

Script Revive() {
  return Through({{0, kKnockedOut},
                  {0.2f, {.keel = 1, .brows = 1}},
                  {0.55f, {.squash = 0.08f, .crouch = 1, .brows = 0.6f}},
                  {0.78f, {.squash = -0.06f, .head_roll = 10, .jaw = 0.4f, .smile = 1}},
                  {1}});
}

Posture Beating(float t, float degrees) {
  // The body moves against the wings, a tenth of a turn late, and in proportion to the beat: 36
  // degrees gives 0.108 of travel each way, and the 4 of a glide just 0.012.
  return {.travel = {0, -0.003f * degrees * Wave(t - 0.1f), 0}, .flap = 6 + degrees * Wave(t)};
}

Posture TakeOff(float t) {
  // Crouches with the wings up, pushes off on a downstroke, then goes over from hovering to
  // soaring. It ends in kSoaring, where Land begins and around which Fly and Glide beat.
  static const Script script =
      Through({{0},
               {0.28f, {.squash = 0.08f, .crouch = 1, .lean = 12, .wings = 1, .flap = 50}},
               {0.52f, kHovering + Posture{.squash = -0.08f, .flap = -40}},
               {0.78f, Mix(kHovering, kSoaring, 0.7f) + Posture{.flap = 42}},
               {1, kSoaring}});
  return script(t);
}

Script Land() {
  return Through({{0, kSoaring},
                  {0.25f, kHovering + Posture{.lean = -14, .flap = 45}},
                  {0.45f, kHovering + Posture{.lean = -10, .flap = -28}},
                  {0.68f, {.squash = 0.08f, .crouch = 0.9f, .wings = 0.9f, .flap = 30}},
                  {1}});
}

Posture Fall(float t) {
  return {.tumble = 18 * Wave(t),
          .airborne = 1,
          .lean = -15,
          .jaw = 0.8f,
          .smile = -1,
          .brows = 1,
          .left_arm = {40 + 20 * Wave(2 * t)},
          .right_arm = {40 - 20 * Wave(2 * t)},
          .tail_lift = 40,
          .wings = 0.8f};
}

Posture Swim(float t, float effort) {
  // The effort scales the swings but not the floating pose itself, so Float at 0.4 is the same
  // stroke made smaller.
  Posture p{.airborne = 1,
            .twist = -5 * Wave(t) * effort,
            .bend = 8 * Wave(t) * effort,
            .head_yaw = -3 * Wave(t) * effort,
            .smile = 0.4f,
            .tail_yaw = 55 * Wave(t) * effort,
            .flap = 24 * Wave(t) * effort};
  for (int side : kSides) {
    // The quarter turn between height and reach makes each foot trace an ellipse. The side and the
    // minus for the paws set the limbs against each other, so a foot moves with the paw of the
    // other side, as in a trot.
    const Vec3 paddle = Vec3(0, 0.12f * Wave(t + 0.25f), 0.3f * Wave(t)) * float(side) * effort;
    p.FootOn(side).offset = paddle;
    p.PawOn(side).offset = -paddle;
  }
  return p;
}

Posture Stranded(float t) {
  return {.tumble = 12 * Wave(t),
          .lie = 0.6f,
          .jaw = 0.3f + 0.2f * Wave(2 * t),
          .smile = -0.7f,
          .brows = 1,
          .tail_yaw = 50 * Wave(2 * t),
          .tail_lift = 20,
          .flap = 22 + 18 * Wave(2 * t)};
}

// In the order of Motion.
const Recipe& RecipeOf(Motion motion) {
  const Posture coiled = Posture{.squash = 0.12f, .crouch = 1, .lean = 6} + Arms(-20);
  // Too few rows would still compile and leave empty recipes at the end, so a new Motion needs its
  // row at the same place here. The gaits have no seconds or script because Plain handles them
  // before it looks here; their rows serve for MotionName.
  static const std::array<Recipe, kMotionCount> recipes = {{
      {"Idle", 5.2f, kLoop, Idle},
      {"LookAround", 3.4f, kLoop, LookAround()},
      {"Sniff", 2.8f, kLoop, Sniff},
      {"Shake", 1.6f, kLoop, Shake},
      {"Yawn", 3, kLoop, Yawn()},
      {"Wag", 2, kLoop, Wag},
      {"Roar", 2.2f, kLoop, Roar},
      {"Walk", 0, kLoop, {}},
      {"Run", 0, kLoop, {}},
      {"Back", 0, kLoop, {}},
      {"StrafeLeft", 0, kLoop, {}},
      {"StrafeRight", 0, kLoop, {}},
      {"JumpStart", 0.6f, kOnce,
       Through({{0}, {0.4f, coiled}, {0.7f, kInAir + Posture{.squash = -0.12f}}, {1, kInAir}})},
      {"JumpAir", 0.8f, kLoop, Holding(kInAir)},
      {"JumpLand", 0.6f, kOnce, Through({{0, kInAir}, {0.25f, coiled, Ease::kOutQuad}, {1}})},
      {"Threaten", 1.4f, kLoop, Holding(kBraced)},
      {"Bite", 1, kLoop, Bite},
      {"Butt", 1.1f, kLoop, Butt()},
      {"TailSwipeLeft", 1.3f, kLoop, TailSwipe(-1)},
      {"TailSwipeRight", 1.3f, kLoop, TailSwipe(1)},
      {"ToEat", 0.9f, kOnce, Through({{0}, {1, kGrazing}})},
      {"Eat", 1.8f, kLoop, Eat},
      {"Chew", 2.4f, kLoop, Chew},
      {"Drink", 2.2f, kLoop, Drink},
      {"ToSit", 1.1f, kOnce, Settling({}, kSeated)},
      {"Sit", 3, kLoop, Holding(kSeated)},
      {"SitToSleep", 1.4f, kOnce, Settling(kSeated, kAsleep)},
      {"ToSleep", 1.8f, kOnce, Settling({}, kAsleep)},
      {"Sleep", 3.6f, kLoop, Sleep},
      {"ToRear", 1.1f, kOnce, Through({{0}, {0.25f, {.crouch = 0.5f}}, {1, Rear(0)}})},
      {"Rear", 2.4f, kLoop, Rear},
      {"Die", 1.7f, kOnce, Die()},
      {"Revive", 1.6f, kOnce, Revive()},
      {"TakeOff", 1.1f, kOnce, TakeOff},
      {"Fly", 0.9f, kLoop, [](float t) { return kSoaring + Beating(t, 36); }},
      {"Glide", 2.6f, kLoop,
       [](float t) { return kSoaring + Beating(t, 4) + Posture{.tumble = 3 * Wave(t + 0.25f)}; }},
      {"Hover", 0.7f, kLoop, [](float t) { return kHovering + Beating(t, 42); }},
      {"Land", 1.1f, kOnce, Land()},
      {"Fall", 0.9f, kLoop, Fall},
      {"Swim", 1.4f, kLoop, [](float t) { return Swim(t, 1); }},
      {"SwimFast", 0.75f, kLoop, [](float t) { return Swim(t, 1.25f); }},
      {"Float", 3, kLoop,
       [](float t) {
         return Swim(t, 0.4f) + Posture{.travel = {0, 0.04f * Wave(t), 0}};
       }},
      {"Stranded", 1.6f, kLoop, Stranded},
  }};
  return recipes[static_cast<int>(motion)];
}

Movement Plain(const Rig& rig, Motion motion, const MotionOptions& options) {
  switch (motion) {
    case Motion::kWalk:
      return Gait(rig, false, kForward, options);
    case Motion::kRun:
      return Gait(rig, true, kForward, options);
    case Motion::kBack:
      return Gait(rig, false, -kForward, options);
    case Motion::kStrafeLeft:
      return Gait(rig, false, -kRight, options);
    case Motion::kStrafeRight:
      return Gait(rig, false, kRight, options);
    default:
      break;
  }
  const Recipe& recipe = RecipeOf(motion);
  // Long legs move more slowly. Legs of two metres give 2 to the power of 0.2, about 1.15, so Idle
  // takes 6 seconds instead of 5.2. Below a metre nothing is hurried, and from about 3.7 metres on
  // the factor stays at 1.3.
  const float ponderousness = std::clamp(std::pow(rig.leg_length, 0.2f), 1.0f, 1.3f);
  const float seconds = options.seconds > 0 ? options.seconds : recipe.seconds * ponderousness;
  // The recipe may be held by reference because the table it sits in is static.
  return {[&recipe, seconds](float time) { return recipe.script(time / seconds); }, seconds, recipe.loops};
}

}  // namespace

std::string_view MotionName(Motion motion) { return RecipeOf(motion).name; }

Movement MovementOf(const Look& look, Motion motion, const MotionOptions& options) {
  const Rig rig = RigOf(look);
  Movement movement = Plain(rig, motion, options);
  // A length set by the caller is kept, and a clip that plays once can't be repeated, so neither
  // is extended.
  if (options.seconds <= 0 && movement.loops && (options.growling || options.attacking)) {
    // Several turns of a quick motion, so that what goes on top is not rushed.
    const float wanted = RecipeOf(options.growling ? Motion::kRoar : Motion::kBite).seconds;
    // A Fly of 0.9 seconds with a roar of 2.2 gives 2.4, so two turns and a clip of 1.8 seconds.
    // An Idle of 5.2 would round to none and stays at one. If both are asked for, the roar sets
    // the length.
    const int turns = std::max(platform::RoundToInt(wanted / movement.seconds), 1);
    movement = {
        [plain = movement](float time) { return plain.script(platform::Repeat(time, plain.seconds)); },
        movement.seconds * turns, true};
  }
  // Reversing turns just the motion underneath; a growl or snap still runs forwards, once over the
  // whole clip. The script keeps its own copy of the plain movement, since the one it is copied
  // from is being replaced.
  movement.script = [plain = movement, options](float time) {
    Posture posture = plain.script(options.reversed ? plain.seconds - time : time);
    if (options.growling) posture = posture + Growl(time / plain.seconds);
    if (options.attacking) posture = posture + Snap(time / plain.seconds);
    return posture;
  };
  return movement;
}

platform::AnimationRef MotionClip(const Look& look, Motion motion, const MotionOptions& options) {
  static platform::Memo<std::tuple<std::string, Quality, Motion, MotionOptions>, platform::AnimationRef>
      clips;
  // The key has the look's name and not its measurements, so looks that share a name and quality
  // share clips. Each different set of options gets a clip of its own.
  return clips.Get({look.name, look.quality, motion, options}, [&] {
    const Movement movement = MovementOf(look, motion, options);
    return ScriptedClip(look, {std::string(MotionName(motion)), movement.loops}, movement.seconds,
                        movement.script);
  });
}

}  // namespace art
