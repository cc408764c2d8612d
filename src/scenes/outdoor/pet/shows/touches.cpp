/*
 * Holds the pet's short answers to being touched: bumped, tickled, tripped or spun. Each function
 * returns a Performance whose script sums timed poses, and whose cues repeat the times of the
 * impacts written in that script, so the two have to be edited together. Those that lift a foot
 * take the actor and keep a copy, because the script runs long after the call. Turns are whole
 * circles and sideways hops cancel out, which leaves the pet where it stood and facing as before.
 * AddHalo provides the one prop, the stars of Bonk.
 */
#include "art/props/props.h"
#include "scenes/outdoor/pet/bursts.h"
#include "scenes/outdoor/pet/gestures.h"
#include "scenes/outdoor/pet/prop_show.h"
#include "scenes/outdoor/pet/shows/shows.h"

namespace scenes::outdoor::show {

using namespace platform;

namespace {

// Stars that circle whatever the props are fixed to.
void AddHalo(PropShow& props) {
  constexpr int kStars = 5;
  for (int i = 0; i < kStars; ++i) {
    Object& star = props.Part([i](float t) {
      // Five stars 72 degrees apart make 0.9 turns a second at a distance of 0.46.
      const Vec3 place = Euler(0, 360 * (0.9f * t + float(i) / kStars), 0) * kForward * 0.46f;
      // The rise depends on x, so stars on opposite sides move opposite ways and the whole ring
      // rocks like a plate, by up to 0.09 at its edge.
      return Placement{place + kUp * (0.04f + 0.2f * place.x * Wave(t, 1.5f)),
                       {0, 180, 200 * t},
                       Vec3(Presence(t, 0.2f, 1.9f))};
    });
    art::AddProp(star, art::Prop::kStar, {}, 0.2f);
  }
}

}  // namespace

// The head sinks into the shoulders, springs back, and swims.
Performance Bonk() {
  const auto script = [](float t) {
    const Posture pressed{.squash = 0.24f, .crouch = 0.5f, .head_pitch = -8};
    // The squash of the blow and the quiver have opposite signs. The quiver starts at 0.28 s,
    // while the press is fading, so the pet shoots up past its normal height before it settles.
    return (pressed + kWince + Arms(35, 35)) * During(t, 0, 0.36f, 0.1f) +
           Posture{.squash = -0.22f * Quiver(t, 0.28f)} + Dizzy(t) * During(t, 0.35f, 1.75f) +
           ShakingOff(t) * During(t, 1.65f, 2.2f, 0.12f) + kJoy * During(t, 2.1f, 2.7f);
  };
  return {.seconds = 2.7f,
          .script = script,
          .opening = {0.35f, "dizzy"},
          .cues = {{0.02f, "bonk", burst::Stars(), Spot::kCrown}, {1.7f, "raspberry"}},
          .props = AddHalo};
}

// Squirms and laughs until it has the hiccups.
Performance Tickle() {
  const auto script = [](float t) {
    const Posture poked{.crouch = 0.3f, .shift = {0, 0, -0.2f}, .lean = 14, .breath = -2};
    // Sway, twist and head roll share one rate and move as a single squirm. The backward lean
    // comes in late, from 0.9 to 1.3 s, so the laughter seems to grow.
    const Posture squirm{.lean = -9 * Ramp(t, 0.9f, 1.3f),
                         .sway = 8 * Wave(t, 1.6f),
                         .twist = 16 * Wave(t, 1.6f),
                         .head_roll = 10 * Wave(t, 1.6f)};
    // The small hop at 2.25 s is the hiccup, and its cue sounds 0.03 s earlier. The look of
    // surprise spans both.
    return (poked + kWonder) * During(t, 0, 0.36f, 0.1f) + (Giggling(t) + squirm) * During(t, 0.2f, 2.15f) +
           Hop(t, 2.25f, 2.5f, 0.14f) + kWonder * During(t, 2.2f, 2.75f, 0.1f) +
           kBliss * During(t, 2.65f, 3.2f);
  };
  return {.seconds = 3.2f,
          .script = script,
          .opening = {0.2f, "giggle"},
          .cues = {{0.02f, "squeak", burst::Hearts(), Spot::kBelly},
                   {1.1f, "laugh", burst::Hearts(), Spot::kCrown},
                   {2.22f, "hiccup", burst::Bubbles(), Spot::kMouth, 0.4f}}};
}

// Hops about on the other foot, then blows on the sore one.
Performance StubbedToe(const Actor& actor) {
  const auto script = [actor](float t) {
    // With the left foot held up, the body shifts 0.14 to the right, over the foot it stands on.
    const Posture nursing =
        actor.Lift(-1, {-0.05f, 0.5f, 0.55f}, -45) + Posture{.shift = {0.14f, 0, 0}, .sway = 7};
    // The three sideways steps of 0.14, 0.1 and -0.24 add up to 0, so the pet comes back to its
    // place. The hops end at 0.55, 1.05 and 1.5 s, where the bounce cues are.
    Posture hops = Hop(t, 0.1f, 0.55f, 0.4f, {0.14f, 0, 0}) + Hop(t, 0.75f, 1.05f, 0.2f, {0.1f, 0, 0}) +
                   Hop(t, 1.2f, 1.5f, 0.2f, {-0.24f, 0, 0});
    // Weakens just the airborne share that the hops bring, and leaves the rest of their posture as
    // it is. It has to happen before the other poses are added.
    hops.airborne *= 0.4f;
    // The breath follows the wave in and out while the mouth stays slightly open, so the pet puffs
    // at its toe three times a second.
    const Posture blowing{.lean = 3, .breath = Wave(t, 3), .jaw = 0.12f, .smile = -0.6f, .brows = 0.7f};
    return hops + nursing * During(t, 0.03f, 2.6f) +
           (kWince + Arms(55 + 25 * Wave(t, 4), 25)) * During(t, 0, 1.6f, 0.12f) +
           (blowing + Looking(-32, -28)) * During(t, 1.5f, 2.55f) + kBliss * During(t, 2.45f, 3.1f);
  };
  return {.seconds = 3.1f,
          .script = script,
          .opening = {0.05f, "ouch"},
          .cues = {{0.02f, "", burst::Stars(), Spot::kLeftFoot, 0.45f},
                   {0.55f, "bounce", burst::Dust(), Spot::kRightFoot, 0.35f},
                   {1.05f, "bounce"},
                   {1.5f, "bounce"},
                   {1.65f, "blow"},
                   {2.4f, "sparkle", burst::Sparkles(), Spot::kLeftFoot, 0.4f}}};
}

// The foot shoots up; it teeters, lands on its bottom, and finds that very funny.
Performance Slip(const Actor& actor) {
  const auto script = [actor](float t) {
    const Posture teetering = actor.Lift(1, {0.2f, 0.6f, 0.7f}, -55) + Flailing(t) +
                              Posture{.lean = -12 - 6 * Wave(t, 2), .sway = -8 + 5 * Wave(t, 2.5f)};
    // One plus or minus the wave stays between 0 and 2, so each foot moves between 0 and 0.24 and
    // never below the ground. The opposite signs make the feet kick in turn.
    const Posture kicking{.left_foot = {kUp * 0.12f * (1 + Wave(t, 4))},
                          .right_foot = {kUp * 0.12f * (1 - Wave(t, 4))}};
    // The pet drops faster and faster until 1.15 s, the moment of the thud cue and of the quiver.
    // It gets up from 2.6 to 2.8 s, under cover of the hop that starts at 2.65 s.
    const float seated = Ramp(t, 0.95f, 1.15f, Ease::kInQuad) * (1 - Ramp(t, 2.6f, 2.8f));
    return teetering * During(t, 0, 1.15f, 0.14f) +
           Posture{.squash = 0.3f * Quiver(t, 1.15f, 2.6f), .sit = seated} +
           kWonder * During(t, 1.1f, 1.7f, 0.1f) + (Giggling(t) + kicking) * During(t, 1.6f, 2.6f) +
           Hop(t, 2.65f, 3, 0.25f) + kJoy * During(t, 2.5f, 3.6f);
  };
  return {.seconds = 3.6f,
          .script = script,
          .opening = {0.1f, "whee"},
          .cues = {{0.02f, "swish", burst::Sparkles(), Spot::kRightFoot, 0.35f},
                   {1.15f, "thud", burst::Dust(), Spot::kGround, 0.8f},
                   {1.6f, "laugh"},
                   {2.65f, "jump"}}};
}

Performance Pirouette() {
  const auto script = [](float t) {
    const Posture on_tiptoe{
        .squash = -0.06f, .crouch = -0.25f, .left_foot = {{}, 40}, .right_foot = {{0, 0.3f, -0.1f}, 50}};
    const Posture bow{.crouch = 0.4f, .lean = 24, .head_pitch = -14};
    // A wind-up of 25 degrees the other way is strongest at 0.12 s, where the main turn begins.
    // The turn then slows down towards 720 degrees, two full circles, and can stay at that value
    // through the bow.
    return Posture{.spin = 720 * Ramp(t, 0.12f, 1.5f, Ease::kOutQuad) - 25 * During(t, 0, 0.24f, 0.12f)} +
           (on_tiptoe + Arms(95, 10, 30) + kBliss) * During(t, 0.1f, 1.6f) +
           (bow + Arms(5, 45) + kBliss) * During(t, 1.55f, 2.4f, 0.3f) + kJoy * During(t, 2.2f, 2.8f);
  };
  return {.seconds = 2.8f,
          .script = script,
          .opening = {0.15f, "whee"},
          .cues = {{0.1f, "spin", burst::Dust()},
                   {0.4f, "", burst::Sparkles(), Spot::kBelly, 0.9f},
                   {1.6f, "star", burst::Sparkles(), Spot::kCrown}}};
}

Performance Cartwheel() {
  const auto script = [](float t) {
    const Posture starfish{.left_foot = {{-0.3f, 0.1f, 0}}, .right_foot = {{0.3f, 0.1f, 0}}};
    // The roll runs from 0.33 to 1.1 s, inside the hop from 0.26 to 1.16 s, so the pet is off the
    // ground while upside down. The sway before it tips the body as a preparation.
    return Hop(t, 0.26f, 1.16f, 0.65f) +
           Posture{.tumble = -360 * Ramp(t, 0.33f, 1.1f), .sway = 12 * During(t, 0, 0.35f, 0.15f)} +
           (starfish + Arms(75, 40) + kLaughter) * During(t, 0.25f, 1.2f) +
           TaDa(t) * During(t, 1.35f, 2.5f, 0.25f);
  };
  return {.seconds = 2.5f,
          .script = script,
          .opening = {1.4f, "cheer"},
          .cues = {{0.26f, "boing", burst::Dust()},
                   {0.5f, "whoosh"},
                   {1.16f, "land", burst::Dust(), Spot::kGround, 0.8f},
                   {1.45f, "", burst::Stars(), Spot::kCrown}}};
}

// Whipped back the other way, it whirls like a top and sits down giddy.
Performance SpunOut(int side) {
  const auto script = [side](float t) {
    // Sitting down starts at 1.2 s, while the last of the spin is still running out, and is
    // complete at 1.45 s for the thud.
    const float seated = Ramp(t, 1.2f, 1.45f, Ease::kInQuad) * (1 - Ramp(t, 2.6f, 2.8f));
    // The side is 1 or -1 and sets the direction. Three whole turns start at full speed and slow
    // to a stop at 1.4 s, so the pet ends up facing as it did before, whichever way it went.
    return Posture{.spin = side * 1080 * Ramp(t, 0, 1.4f, Ease::kOutQuad),
                   .squash = 0.25f * Quiver(t, 1.45f),
                   .sit = seated} +
           (Arms(45, 45) + kWonder) * During(t, 0, 1.4f) + Dizzy(t) * During(t, 0.9f, 2.6f) +
           Hop(t, 2.65f, 2.95f, 0.2f) + ShakingOff(t) * During(t, 2.9f, 3.5f, 0.15f);
  };
  return {.seconds = 3.5f,
          .script = script,
          .cues = {{0.02f, "spin", burst::Dust()},
                   {1.45f, "thud", burst::Dust()},
                   {1.55f, "dizzy", burst::Stars(), Spot::kCrown}}};
}

}  // namespace scenes::outdoor::show
