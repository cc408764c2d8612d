/*
 * Stages the two loud shows, a roar and a sneeze, each as one long sum of timed poses with sounds,
 * bursts and props set to the same moments. The roar shares its key times between pose and cues
 * through constants, and its rings start from wherever the posed mouth is. The sneeze takes its
 * key moments from Topple, the sequence that moves the camera, so that pet and picture stay in
 * step. AddRoarRings and VolcanoAnswers take their start time as a parameter, which lets other
 * shows reuse them.
 */
#include "companion/pet/sequences/camera_sequences.h"
#include "scenes/outdoor/clearing.h"
#include "scenes/outdoor/pet/bursts.h"
#include "scenes/outdoor/pet/gestures.h"
#include "scenes/outdoor/pet/prop_show.h"
#include "scenes/outdoor/pet/shows/shows.h"

namespace scenes::outdoor::show {

using namespace platform;

namespace {

// Both the pose and the sounds read these times, so moving one here moves the two together. They
// must stay in order around kRoarTime, which lies between kSqueak and kRoarEnds.
constexpr float kSqueak = 1, kRoarEnds = 6.3f, kEruption = 6.8f;

Posture TryingToRoar(const Actor& actor, float t) {
  // The foot reaches its height 0.1 s before `at` and comes down in the last 0.08 s. For the stomp
  // at 2.75 s it rises from 2.40 to 2.65 s and drops from 2.67 s, so it lands on the cue. Side -1
  // is the left foot.
  const auto stomp = [&](int side, float at) {
    const float raised = Ramp(t, at - 0.35f, at - 0.1f) * (1 - Ramp(t, at - 0.08f, at));
    return (actor.Lift(side, {0.2f * side, 0.45f, 0.1f}) + Posture{.sway = -10.0f * side}) * raised +
           Posture{.squash = 0.14f * Quiver(t, at)};
  };
  const Posture squeak{.squash = 0.04f, .lean = 8, .head_pitch = 8, .jaw = 0.35f, .squint = 1};
  const Posture sheepish{.head_pitch = -8, .head_roll = 8, .gaze = {22 * Wave(t - 1.4f, 1.1f), 0}};
  // The first breath is drawn at half strength and lost by kSqueak; the second is drawn in full
  // and let go in the last 0.12 s before kRoarTime. The spin is a difference of two ramps, so the
  // turn of 135 degrees made during the big hop is undone exactly during the small one from 8.2 to
  // 8.5 s.
  return PuffedUp() * 0.5f * Ramp(t, 0.1f, 0.85f) * (1 - Ramp(t, 0.88f, kSqueak)) +
         squeak * During(t, 0.9f, 1.35f, 0.1f) +
         (sheepish + kWorry + Arms(15, -25, 30)) * During(t, 1.3f, 2.4f) + kResolve * During(t, 2.3f, 3.6f) +
         stomp(-1, 2.75f) + stomp(1, 3.25f) +
         PuffedUp() * Ramp(t, 3.4f, 4.35f) * (1 - Ramp(t, kRoarTime - 0.12f, kRoarTime)) +
         Roaring(t) * During(t, kRoarTime - 0.1f, kRoarEnds + 0.1f, 0.15f) +
         kBliss * During(t, kRoarEnds, kEruption + 0.05f, 0.1f) + Hop(t, kEruption + 0.05f, 7.35f, 0.4f) +
         Flailing(t) * During(t, kEruption, 7.4f, 0.1f) +
         Posture{.spin = -135 * (Ramp(t, 6.95f, 7.35f) - Ramp(t, 8.2f, 8.5f))} +
         (Looking(-20, 35) + kWonder) * During(t, 7.3f, 8.3f) + Hop(t, 8.2f, 8.5f, 0.15f) +
         (kWorry + Arms(25, -20, 50)) * During(t, 8.3f, 9.3f) + Giggling(t) * During(t, 9.2f, 10.4f);
}

using Topple = companion::MoveItemSmiTwo;

Posture Sneezing(float t) {
  // The blast pose sets in 0.1 s before this moment, so that the body is already moving when the
  // picture tips.
  constexpr float kBlast = Topple::kTipTime;
  const Posture blast{.squash = 0.12f, .crouch = 0.4f, .lean = 22, .jaw = 0.9f, .squint = 1, .tail_lift = 70};
  const Posture tilted{
      .squash = -0.1f, .crouch = -0.3f, .shift = {0.2f, 0, 0}, .sway = -10, .head_roll = -48};
  const Posture heave{.sway = 16, .head_roll = 18};
  // There are two gasps, a weak one at 0.45 and then a full one that breaks off at the blast. The
  // hop towards the picture and the later one away from it carry opposite steps of 0.35, so the
  // pet ends where it began.
  return (PuffedUp() + Posture{.jaw = 0.4f}) *
             (0.45f * During(t, 0.35f, 0.95f) + During(t, 0.85f, kBlast, 0.14f)) +
         blast * During(t, kBlast - 0.1f, 2.1f, 0.12f) + kWonder * During(t, 2.1f, 3) +
         kWorry * During(t, 2.8f, 3.7f) + tilted * During(t, 3.2f, Topple::kRightingTime + 0.1f, 0.4f) +
         kJoy * During(t, 3.7f, 5.7f) +
         Posture{.right_arm = {90, 25 + 22 * Wave(t, 3)}} * During(t, 3.8f, 4.7f) +
         Hop(t, 4.65f, Topple::kPushTime + 0.05f, 0.2f, {0, 0, 0.35f}) +
         (Arms(50, 10) + kResolve) * During(t, 5.5f, 6.5f) +
         heave * During(t, Topple::kRightingTime - 0.05f, 6.7f, 0.15f) +
         Hop(t, 6.9f, 7.3f, 0.25f, {0, 0, -0.35f}) + TaDa(t) * During(t, 7.4f, 9, 0.3f);
}

}  // namespace

void AddRoarRings(PropShow& props, Vec3 mouth, float from) {
  constexpr int kRings = 6;
  constexpr float kApart = 0.24f, kLife = 0.55f;
  for (int i = 0; i < kRings; ++i) {
    const auto widen = [=](float t) {
      // Age runs from 0 to 1 over a ring's life, and outside that the scale is 0, which hides it.
      // For a roar at 4.6 s, ring 2 appears at 5.08 s and is gone at 5.63 s. As the torus has a
      // radius of 1, the scale is the radius in metres, growing from 0.25 to 1.55.
      const float age = (t - from - kApart * i) / kLife;
      return Placement{
          mouth + Vec3(0, 0.1f, 1.2f) * age, {90, 0, 0}, Vec3(age > 0 && age < 1 ? 0.25f + 1.3f * age : 0)};
    };
    props.Part(MeshBuilder().Add(shapes::Torus(1, 0.022f, 36, 5), Rgb(0xFFF8D8, 0.65f)), widen,
               {.shading = Shading::kUnlit, .blend = Blend::kAlpha});
  }
}

Cue VolcanoAnswers(float time) { return {time, "big_explosion", burst::Eruption(), kCrater, 4.5f}; }

// The first try is a squeak. The second sets the volcano off.
Performance Roar(const Actor& actor) {
  const art::Script script = [actor](float t) { return TryingToRoar(actor, t); };
  return {.seconds = 10.4f,
          .script = script,
          .opening = {0, "blow"},
          .lines = {{kSqueak, "squeak"},
                    {1.6f, "huh"},
                    {3.5f, "blow"},
                    {kRoarTime, "pet_roar"},
                    {8.5f, "uh_oh"},
                    {9.3f, "giggle"}},
          .cues = {{kSqueak, "", burst::Dust(), Spot::kMouth, 0.12f},
                   {2.75f, "stomp", burst::Dust(), Spot::kLeftFoot, 0.45f},
                   {3.25f, "stomp", burst::Dust(), Spot::kRightFoot, 0.45f},
                   {kRoarTime, "", burst::Leaves(), Spot::kBelly, 0.45f},
                   VolcanoAnswers(kEruption)},
          .props =
              [=](PropShow& props) {
                // The mouth is looked up once, 0.2 s into the roar, when the roaring pose has
                // taken hold. The rings then fly from that fixed point even if the head moves on.
                AddRoarRings(props, actor.Where(script, kRoarTime + 0.2f, Spot::kMouth), kRoarTime);
              },
          .icon = "roar"};
}

// A fiery sneeze knocks the picture over. The pet peers in sideways and heaves it upright.
Performance Sneeze() {
  // The sound is started this much ahead of kTipTime, so that its outburst falls on the moment the
  // picture tips.
  constexpr float kWindUp = 0.95f;  // of the sound
  return {.seconds = 9,
          .script = Sneezing,
          .opening = {0, "Sniff1"},
          .lines = {{Topple::kTipTime - kWindUp, "sneeze"},
                    {2.8f, "uh_oh"},
                    {3.8f, "hello"},
                    {5.5f, "hmm"},
                    {7.5f, "tada"}},
          .cues = {{Topple::kTipTime, "thrust", burst::Flames(), Spot::kMouth},
                   {Topple::kTipTime + 0.45f, "crash"},
                   {Topple::kPushTime + 0.1f, "bonk", burst::Stars(), Spot::kNose, 0.35f},
                   {Topple::kRightingTime, "boing"},
                   {7.5f, "", burst::Confetti(), Spot::kCrown, 0.5f}},
          .icon = "wind"};
}

}  // namespace scenes::outdoor::show
