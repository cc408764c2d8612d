/*
 * Stages four games with props: a beach ball, a dance, a soap bubble and a butterfly. For each, a
 * script poses the pet, an Add function builds the props and moves them by the same clock, and a
 * public function joins the two with lines and cues. Pose and prop meet because they share
 * constants, or because the prop asks the actor where the posed body is at a given time. The
 * bubble and the butterfly also depend on sequences that move the pet or the insect, through the
 * times declared in shows.h.
 */
#include "art/props/props.h"
#include "platform/render/render.h"
#include "scenes/outdoor/pet/bursts.h"
#include "scenes/outdoor/pet/gestures.h"
#include "scenes/outdoor/pet/prop_show.h"
#include "scenes/outdoor/pet/shows/shows.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor::show {

using namespace platform;

namespace {

// The disco lamps and mirrors cycle through these by index modulo the size, while the hat and the
// wings pick fixed entries, so the order matters.
constexpr std::array kPartyColors = {Rgb(0xFF5A8F), Rgb(0xFFD23F), Rgb(0x3FB4FF), Rgb(0xB57BFF)};

// The ball.

constexpr float kBallRadius = 0.27f;
// Times at which ball and head meet, in rising order. The hops, the flight and the bounce cues are
// all made from this list; the first and the last entry get special treatment.
constexpr std::array kHeaders = {1.6f, 2.4f, 3.2f, 4.1f};
constexpr float kBallReturns = 6.6f, kBallTossed = 8, kBallKicked = 8.8f;

Posture HeadBall(float t) {
  Posture p = Looking(-45, -15) * During(t, 0.1f, 1) +
              (Looking(0, 30) + kJoy + Wagging(t)) * During(t, 0.9f, 4.3f) +
              Arms(30, 35) * During(t, 1.2f, 4.3f);
  for (const float header : kHeaders) {
    const float height = header == kHeaders.back() ? 0.35f : 0.14f;
    // The hop spans 0.15 s before to 0.2 s after the header, so the pet is close to its highest
    // point when the ball arrives. The header at 1.6 s has its hop from 1.45 to 1.8 s. The last
    // hop is higher, to send the ball out of sight.
    p = p + Hop(t, header - 0.15f, header + 0.2f, height) +
        Posture{.squint = During(t, header - 0.1f, header + 0.2f, 0.08f)};
  }
  // Wherever has it gone?
  p = p + (Looking(0, 60) + kWonder) * During(t, 4.2f, 5.2f) +
      (Looking(50, 25) + kWorry) * During(t, 5, 5.7f) + (Looking(-50, 25) + kWorry) * During(t, 5.5f, 6.2f) +
      (Arms(35, 45) + kWorry) * During(t, 6, 6.7f);
  const Posture balancing{.shift = {0.1f * Wave(t, 1.4f), 0, 0}, .sway = -6 * Wave(t, 1.4f), .gaze = {0, 16}};
  // The quiver and the wince start exactly at kBallReturns, as the ball strikes the head. The
  // balancing pose fades out at kBallTossed, when the ball leaves again.
  p = p + Posture{.squash = 0.32f * Quiver(t, kBallReturns, 2.5f)} +
      kWince * During(t, kBallReturns, 7, 0.08f) +
      (balancing + Arms(45, 45) + kJoy) * During(t, 6.9f, kBallTossed);
  // The spin is one whole turn, so the pet faces front again for the bow without having to turn
  // back. It covers the moment of the kick at 8.8 s.
  return p + Hop(t, kBallTossed - 0.1f, kBallTossed + 0.2f, 0.12f) + Hop(t, 8.55f, 9.05f, 0.3f) +
         Posture{.spin = 360 * Ramp(t, 8.5f, 9.1f)} + TaDa(t) * During(t, 9.2f, 10.4f, 0.25f);
}

void AddBall(PropShow& props, const Actor& actor) {
  // The centre of the ball lies one radius above the crown of the posed pet. Since HeadBall itself
  // is asked, a change to the pose moves the contact points along with it.
  const auto on_head = [&](float t) { return actor.Where(HeadBall, t, Spot::kCrown) + kUp * kBallRadius; };
  // Points of the flight in order of time. The last number is the height of the arc that ends at
  // that point: 1.3 for the rise from the ground to the first header, and 6 for the long way up
  // and back down to kBallReturns.
  std::vector<Bounce> flight = {{0, {-2.6f, 1.3f, 0.7f}}, {0.65f, {-0.85f, kBallRadius, 0.6f}, 0.4f}};
  for (const float header : kHeaders)
    flight.push_back({header, on_head(header), header == kHeaders[0] ? 1.3f : 0.6f});
  // The point at kBallKicked is repeated in the cue that plays the boing there, so both must be
  // changed together.
  flight.insert(flight.end(), {{kBallReturns, on_head(kBallReturns), 6},
                               {kBallTossed, on_head(kBallTossed)},
                               {kBallKicked, {-0.3f, 0.8f, 0.95f}, 1.2f},
                               {10.2f, {2.5f, 0, -16}, 3.5f}});
  Object& ball = props.Part([&](float t) {
    // While balanced, the ball follows the head at every moment instead of flying between two
    // points. At both ends the flight passes through the same on_head position, so the ball does
    // not jump when the rule changes.
    const bool balanced = t > kBallReturns && t < kBallTossed;
    return Placement{balanced ? on_head(t) : Thrown(flight, t),
                     balanced ? Vec3(0, 700 * t, 0) : Vec3(140, 0, -260) * t};
  });
  art::AddProp(ball, art::Prop::kBall, {}, 2 * kBallRadius);
  AddGroundShadow(ball, Vec2(kBallRadius));
}

// The dance, at two beats a second.

constexpr float kDanceStarts = 0.5f, kLeap = 10.15f, kLanding = 11.05f, kDanceSeconds = 13;

Posture Dancing(const Actor& actor, float t) {
  // Swing makes one cycle a second and its absolute value peaks twice in that time, which gives
  // the two beats.
  const float swing = Wave(t - kDanceStarts, 1), beat = std::abs(swing);
  // A positive phase lifts the left foot and a negative one the right, so one foot is always left
  // on the ground.
  const auto steps = [&](float phase, float height) {
    return actor.Lift(-1, Vec3(-0.3f, 1, 0.3f) * height * std::max(phase, 0.0f)) +
           actor.Lift(1, Vec3(0.3f, 1, 0.3f) * height * std::max(-phase, 0.0f));
  };
  // On the beat the pet stands tall, with crouch 0 and squash -0.04; between beats it sinks to
  // crouch 0.45 and squash 0.05.
  const Posture groove{
      .squash = 0.05f - 0.09f * beat, .crouch = 0.45f * (1 - beat), .tail_yaw = 50 * swing, .tail_lift = 20};
  const Posture rock{.shift = {0.16f * swing, 0, 0}, .sway = 9 * swing, .head_roll = 12 * swing};
  // The arms mirror each other across 45 degrees: at a swing of 1 the left is at -15 and the right
  // at 105.
  const Posture point{.shift = {-0.14f * swing, 0, 0},
                      .sway = 10 * swing,
                      .left_arm = {45 - 60 * swing, 30},
                      .right_arm = {45 + 60 * swing, 30}};
  const Posture shake{.shift = {0.13f * Wave(t, 4), 0, -0.1f},
                      .lean = 16,
                      .twist = 16 * Wave(t, 4),
                      .tail_yaw = 60 * Wave(t, 4),
                      .tail_lift = 45};
  const Posture twist{
      .crouch = 0.7f * During(t, 6.7f, 8.4f, 0.8f), .twist = 30 * Wave(t, 2), .bend = -35 * Wave(t, 2)};
  // Each move overlaps the next by 0.1 to 0.2 s to hide the change. The spin is 165 degrees at the
  // first small hop, which holds the pet turned away for the shake, and 195 more at the second,
  // which completes the circle. The back flip starts 0.05 s after kLeap and ends 0.08 s before
  // kLanding, so the pet is off the ground for all of it.
  return groove * During(t, 0.4f, 8.6f) +
         (rock + steps(swing, 0.3f) + Arms(25, 10, 30 * swing) + kBliss) * During(t, 0.4f, 2.6f) +
         (point + Looking(30 * swing, 15) + kJoy) * During(t, 2.4f, 4.6f) + Hop(t, 4.45f, 4.8f, 0.2f) +
         Hop(t, 6.3f, 6.65f, 0.2f) +
         Posture{.spin = 165 * Ramp(t, 4.45f, 4.8f) + 195 * Ramp(t, 6.3f, 6.65f)} +
         (shake + Looking(-70, 10) + kJoy) * During(t, 4.7f, 6.4f) +
         (twist + Arms(30, 25, 40) + kLaughter) * During(t, 6.5f, 8.6f) +
         (steps(Wave(t, 5), 0.22f) + kResolve + Posture{.crouch = 0.7f * Ramp(t, 8.6f, 10), .lean = 8}) *
             During(t, 8.5f, kLeap) +
         Hop(t, kLeap, kLanding, 0.8f) + Posture{.flip = -360 * Ramp(t, kLeap + 0.05f, kLanding - 0.08f)} +
         kLaughter * During(t, kLeap, kLanding + 0.2f) +
         TaDa(t) * During(t, kLanding + 0.2f, kDanceSeconds, 0.3f);
}

MeshBuilder PartyHat() {
  MeshBuilder hat;
  hat.Add(shapes::Cone(0.19f, 0.45f), kPartyColors[0])
      .Add(shapes::Sphere(0.06f, 10), kWhite, {{0, 0.45f, 0}});
  // The rings narrow with the cone, but towards a tip at 0.47 instead of 0.45, so they stand
  // slightly proud of its surface. At height 0.3 the ring has a radius of 0.069 where the cone has
  // 0.063.
  for (const float height : {0.03f, 0.17f, 0.3f}) {
    hat.Add(shapes::Torus(0.19f * (1 - height / 0.47f), 0.022f, 16, 6), kPartyColors[1], {kUp * height});
  }
  return hat;
}

MeshBuilder MirrorBall() {
  constexpr int kMirrors = 46;
  MeshBuilder ball;
  ball.Add(shapes::Cylinder(0.01f, 2, 0, 5), kWhite).Add(shapes::Sphere(0.24f), Rgb(0x8E7BE8));
  for (int i = 0; i < kMirrors; ++i) {
    // Equal steps in the sine of the tilt give each mirror an equal share of the sphere, so they
    // do not crowd at the poles. The tilt runs from 78 degrees for the first to -78 for the last.
    // Turning 137.5 degrees, the golden angle, between neighbours keeps them from lining up in
    // columns.
    const Vec3 facing(Degrees(std::asin(1 - (2 * i + 1.0f) / kMirrors)), 137.5f * i, 0);
    ball.Add(shapes::Ellipsoid({0.055f, 0.055f, 0.015f}, 6),
             Lerp(kPartyColors[i % kPartyColors.size()], kWhite, 0.6f),
             {Euler(facing) * kForward * 0.235f, facing});
  }
  return ball;
}

void AddDisco(PropShow& props, const Actor& actor, const art::Script& script) {
  constexpr int kLamps = 12;
  constexpr float kPackedUp = kDanceSeconds - 0.3f;
  // The head part takes its place from the same script that poses the pet, so the hat stays on
  // through the spins and the flip. The hat is a child with a small tilt and offset, and grows and
  // shrinks with this part.
  Object& head = props.Part([&](float t) {
    Placement place = actor.Follow(script, t, Spot::kCrown);
    place.scale = Vec3(Presence(t, 0.1f, kPackedUp));
    return place;
  });
  AddMesh(head, "Hat", PartyHat().Build(), {.gloss = 0.3f})
      .object()
      .SetLocalPose({-0.14f, -0.06f, 0.05f}, Euler(8, 0, 20), Vec3(1));
  props.Part(MirrorBall(),
             [](float t) {
               // The ball comes down from 4.6 to 3 metres as its presence goes from 0 to 1, and
               // goes back up the same way at the end.
               return Placement{{-0.1f, 4.6f - 1.6f * Presence(t, 0, kPackedUp), -0.9f}, {0, 90 * t, 0}};
             },
             {.emission = Rgb(0x303030), .gloss = 1});
  for (int i = 0; i < kLamps; ++i) {
    const auto pulse = [i](float t) {
      // Half a second of delay per lamp is half a cycle, so neighbours light in turn: even lamps
      // from 0.5 to 1 s, odd ones from 1 to 1.5 s. An unlit lamp keeps a scale of 0.7 and a lit
      // one reaches 1.2.
      const float lit = std::max(Wave(t - kDanceStarts + 0.5f * i, 1), 0.0f);
      // The lamps stand 30 degrees apart on a circle that creeps round by 14 degrees a second.
      // They pop up one after another, 0.03 s apart.
      return Placement{Euler(0, 360.0f * i / kLamps + 14 * t, 0) * kForward * 0.98f + kUp * 0.03f,
                       {},
                       Vec3(0.7f + 0.5f * lit) * Presence(t, 0.03f * i, kPackedUp)};
    };
    const Color color = kPartyColors[i % kPartyColors.size()];
    props.Part(MeshBuilder().Add(shapes::Ellipsoid({0.17f, 0.07f, 0.17f}, 12), color), pulse,
               {.emission = color.Shaded(0.25f), .gloss = 1});
  }
}

// The bubble.

constexpr float kBubblePops = 6.2f;

Posture Floating(float t) {
  const Posture paddling{.left_arm = {45 + 30 * Wave(t, 1.2f), 35},
                         .right_arm = {45 - 30 * Wave(t, 1.2f), 35},
                         .left_foot = {{0, 0.1f, 0.25f * Wave(t, 1.2f)}},
                         .right_foot = {{0, 0.1f, -0.25f * Wave(t, 1.2f)}}};
  // These two waves are the ones that move the bubble in AddBubble, with the same sizes and rates.
  // Change both together, or the pet drifts out of its bubble.
  const Posture adrift{.travel = {0.1f * Wave(t, 0.35f), 0.06f * Wave(t, 0.5f), 0},
                       .tumble = 10 * Wave(t, 0.35f)};
  // No window is put around this ramp. It stays at 360 after 4.8 s, which looks the same as 0,
  // whereas fading it out would roll the pet back again.
  const Posture rolling{.tumble = 360 * Ramp(t, 2.4f, 4.8f)};
  const Posture poke{.lean = 6, .right_arm = {25 + 25 * Ramp(t, 6, kBubblePops), 25}};
  // Popping and falling are 0.9 s apart: the pet hangs in the air from kBubblePops, looks down,
  // and flails as the sequence lowers it from kBubbleDescent. The airborne weight lasts a second
  // beyond that, past the landing at 7.95 s.
  return Posture{.airborne = During(t, 0.1f, kBubbleDescent + 1, 0.3f)} +
         (Looking(0, -35) + kWonder) * During(t, 0.1f, 1.5f) + adrift * During(t, 0.5f, kBubblePops, 0.8f) +
         paddling * During(t, 1.2f, 5.3f, 0.4f) + rolling + kJoy * During(t, 1.4f, 2.7f) +
         kLaughter * During(t, 2.5f, 5.1f) + (poke + Looking(50, 0) + kJoy) * During(t, 5.1f, 6.35f) +
         kWonder * During(t, kBubblePops, 6.7f, 0.08f) +
         (Looking(0, -50) + kWorry) * During(t, 6.55f, 7.15f, 0.12f) +
         Flailing(1.4f * t) * During(t, 7, 8.1f, 0.12f) + Posture{.squash = 0.3f * Quiver(t, 7.95f, 2.4f)} +
         Giggling(t) * During(t, 8.3f, 9.6f);
}

void AddBubble(PropShow& props) {
  Object& bubble = props.Picture("effects/big_bubble.svg", 2.45f, [](float t) {
    // Width gains what height loses, so the bubble wobbles without seeming to change size. At a
    // wobble of 0.03 the scales are 1.03 and 0.97.
    const float wobble = 0.03f * Wave(t, 1.3f) + 0.15f * Quiver(t, 0.4f);
    // The size overshoots a little as the bubble is blown, and drops to 0 at once at kBubblePops,
    // when the pop cue fires.
    const float size = t < kBubblePops ? Ramp(t, 0, 0.5f, Ease::kOutBack) : 0;
    return Placement{Vec3(0.1f * Wave(t, 0.35f), 1.08f + 0.06f * Wave(t, 0.5f), 0),
                     {},
                     Vec3(1 + wobble, 1 - wobble, 1) * size};
  });
  // The flat picture stands in the middle of the pet. With the depth test on, the parts of the pet
  // in front of it would cover the bubble.
  bubble.Get<SpriteView>()->material.depth_test = false;
}

// The butterfly circles the pet twice, from one flower to another.

constexpr float kFirstBearing = -36, kLastBearing = 720 + 36;

// Share runs from 0 to 1 along the flight. The height is 0.55 at both flowers and 2.3 halfway,
// while the distance shrinks from 1.45 to 0.95, so the butterfly is closest when it is highest.
// The bearing covers 792 degrees, two turns and the gap between the flowers.
Vec3 ButterflyAt(float share) {
  const float aloft = std::sin(kPi * share);
  // At a share of 1 the sine of a float pi comes out slightly below zero, and its square root
  // would not be a number. Taking the absolute value prevents that.
  return Euler(0, Lerp(kFirstBearing, kLastBearing, share), 0) * kForward *
             (1.45f - 0.5f * std::sqrt(std::abs(aloft))) +
         kUp * (0.55f + 1.75f * aloft);
}

Posture Chasing(float t) {
  const auto share = [](float at) {
    return Ramp(at, kButterflyTakesOff, kButterflyTakesOff + kButterflyFlight, Ease::kInOutCubic);
  };
  const float bearing = Lerp(kFirstBearing, kLastBearing, share(t));
  // The body follows where the butterfly was 0.1 s ago. The clamp keeps it facing front until the
  // butterfly has passed the front, and stops it after exactly two turns, at about 5.8 s, just as
  // the pet sits down.
  const float spin = std::clamp(Lerp(kFirstBearing, kLastBearing, share(t - 0.1f)), 0.0f, 720.0f);
  const float seated = Ramp(t, 5.6f, 5.85f, Ease::kInQuad) * (1 - Ramp(t, 8.2f, 8.4f));
  // The head makes up what the body lags behind, to at most 55 degrees either way. Its pitch goes
  // from about -43 when the butterfly is at a flower to 36 at the top of the flight.
  Posture p = Looking(std::clamp(bearing - spin, -55.0f, 55.0f), 45 * (ButterflyAt(share(t)).y - 1.5f)) *
              During(t, 0.1f, 5.5f, 0.3f);
  for (const float leap : {2.9f, 3.5f, 4.1f, 4.7f}) p = p + Hop(t, leap, leap + 0.4f, 0.28f);
  return p + Posture{.spin = spin, .squash = 0.25f * Quiver(t, 5.85f), .sit = seated} +
         kWonder * During(t, 0.2f, 1.4f) +
         (Wagging(t) + Posture{.crouch = 0.5f, .lean = 8}) * During(t, 1.2f, 2.8f) +
         kJoy * During(t, 1.3f, 5.3f) + Arms(80, 0, 25 * Wave(t, 3.3f)) * During(t, 2.7f, 5.3f) +
         Dizzy(t) * During(t, 5.2f, 7.1f) + Giggling(t) * During(t, 7, 8.2f) + Hop(t, 8.25f, 8.6f, 0.22f) +
         kJoy * During(t, 8.1f, 9.2f);
}

void AddButterfly(PropShow& props) {
  // This adds just a slight bob around the part's own origin; the sequence does the carrying. The
  // butterfly vanishes as the flight ends, so a change to kButterflyFlight is picked up here too.
  Object& body = props.Part([](float t) {
    return Placement{kUp * 0.05f * Wave(t, 2.5f),
                     {-35, 0, 0},
                     Vec3(1.25f * Presence(t, 0, kButterflyTakesOff + kButterflyFlight))};
  });
  AddMesh(body, "Body",
          MeshBuilder()
              .Add(shapes::Capsule({0, 0, -0.1f}, {0, 0, 0.1f}, 0.018f, 0.035f, 8), Rgb(0x5B3423))
              .Build());
  // Turns the sparkles used for cues into a trail that keeps going, with no burst at the start.
  ParticleRecipe trail = burst::Sparkles();
  trail.burst = 0;
  trail.loops = true;
  trail.area = Vec3(0.3f);
  body.AddChild("Trail").SetLocalScale(0.3f).Add<Particles>(trail);
  for (const int side : art::kSides) {
    const float x = static_cast<float>(side);
    MeshBuilder wing;
    wing.Add(shapes::Ellipsoid({0.13f, 0.01f, 0.1f}, 12), kPartyColors[0],
             {{0.13f * x, 0, 0.07f}, {0, -30 * x, 0}})
        .Add(shapes::Ellipsoid({0.09f, 0.01f, 0.07f}, 12), kPartyColors[3],
             {{0.09f * x, 0, -0.07f}, {0, 30 * x, 0}})
        .Add(shapes::Ellipsoid({0.05f, 0.016f, 0.045f}, 10), kPartyColors[1], {{0.16f * x, 0, 0.09f}});
    props.Part(
             [x](float t) {
               // The angle swings between -12 and 72 degrees, mostly raised. Multiplying by the
               // side mirrors it, so both wings go up together. They hang on the body and move
               // with it.
               return Placement{{}, {0, 0, x * (30 + 42 * Wave(t, 5))}};
             },
             &body)
        .Add<MeshView>(wing.Build(), Material{.emission = Rgb(0x202020)});
  }
}

}  // namespace

// Heads a beach ball out of sight, is bonked by it, balances it, and bats it into the lake.
Performance Ball(const Actor& actor) {
  Performance ball{.seconds = 10.4f,
                   .script = HeadBall,
                   .opening = {0, "huh"},
                   .lines = {{2.5f, "giggle"}, {5.2f, "hmm"}, {6.7f, "ouch"}, {9.3f, "cheer"}},
                   .cues = {{0.65f, "bounce", burst::Dust(), Vec3(-0.85f, 0.05f, 0.6f), 0.3f},
                            {4.15f, "whistle_up"},
                            {5.8f, "whistle_down"},
                            {kBallReturns, "bonk", burst::Stars(), Spot::kCrown},
                            {7, "drum_roll"},
                            {kBallTossed, "bounce"},
                            {kBallKicked, "boing", burst::Stars(), Vec3(-0.3f, 0.8f, 0.95f)},
                            {9.3f, "", burst::Confetti(), Spot::kCrown, 0.5f}},
                   .props = [actor](PropShow& props) { AddBall(props, actor); },
                   .icon = "ball"};
  // Made from kHeaders, so the sound and sparkles stay with the hops and the flight.
  for (const float header : kHeaders)
    ball.cues.push_back({header, "bounce", burst::Sparkles(), Spot::kCrown, 0.3f});
  return ball;
}

// Four dance moves under a mirror ball, and a back flip.
Performance Dance(const Actor& actor) {
  // Kept in a variable because the props need it as well: the hat is placed by this same script.
  // The actor is copied, since the script outlives this call.
  const art::Script script = [actor](float t) { return Dancing(actor, t); };
  Performance dance{.seconds = kDanceSeconds,
                    .script = script,
                    .opening = {0, "magic"},
                    .lines = {{5, "giggle"}, {kLeap, "whee"}, {kLanding + 0.9f, "cheer"}},
                    .cues = {{kDanceStarts, "dance"},
                             {kDanceStarts + 4, "dance"},
                             {8.9f, "drum_roll", burst::Dust()},
                             {kLanding, "stomp", burst::Dust(), Spot::kGround, 1},
                             {kLanding + 0.2f, "tada", burst::Confetti(), Vec3(0.7f, 0.6f, 0.8f), 0.8f},
                             {kLanding + 0.3f, "", burst::Confetti(), Vec3(-0.7f, 0.6f, 0.8f), 0.8f}},
                    .props = [actor, script](PropShow& props) { AddDisco(props, actor, script); },
                    .icon = "music"};
  // Sixteen beats from 0.5 to 8 s, which is eight for each of the two dance cues. The groove fades
  // out by 8.6 s, so a longer count would leave notes rising over the next move.
  for (int beat = 0; beat < 16; ++beat)
    dance.cues.push_back({kDanceStarts + 0.5f * beat, "", burst::Notes(), Vec3(0, 1.3f, 0.5f)});
  return dance;
}

// Floats head over heels in a soap bubble, pokes it, and notices too late that it is up in the air.
Performance Bubble() {
  return {.seconds = 9.6f,
          .script = Floating,
          .opening = {0, "bubbles"},
          .lines = {{1, "huh"}, {2.6f, "whee"}, {4, "giggle"}, {6.5f, "uh_oh"}, {8.4f, "laugh"}},
          .cues = {{0.1f, "", burst::Bubbles(), Spot::kGround, 1},
                   {3, "bubbles", burst::Bubbles(), Vec3(0, 0.4f, 0.8f), 0.8f},
                   {kBubblePops, "pop", burst::Bubbles(), Spot::kBelly, 1.2f},
                   {kBubblePops, "", burst::Splash(), Spot::kBelly, 0.9f},
                   {kBubbleDescent, "flap"},
                   {7.95f, "land", burst::Dust()}},
          .props = AddBubble,
          .icon = "bubbles"};
}

// Chases a butterfly round and round until it has to sit down.
Performance Butterfly() {
  return {.seconds = 9.2f,
          .script = Chasing,
          .opening = {0, "sparkle"},
          .lines = {{0.7f, "huh"}, {2.9f, "whee"}, {5.9f, "dizzy"}, {7.1f, "laugh"}},
          .cues = {{0.05f, "", burst::Sparkles(), ButterflyAt(0), 0.35f},
                   {3.5f, "spin", burst::Dust()},
                   {4.5f, "bounce", burst::Dust()},
                   {5.85f, "thud", burst::Stars(), Spot::kCrown},
                   {7.1f, "", burst::Sparkles(), ButterflyAt(1), 0.35f},
                   {8.25f, "jump"}},
          .props = AddButterfly,
          .icon = "butterfly"};
}

std::vector<Vec3> ButterflyPath() {
  constexpr int kLegs = 18;
  std::vector<Vec3> path;
  // Both ends are included, which makes 19 points for 18 legs, each covering 44 degrees of the
  // circle. Taking them from ButterflyAt keeps the path in line with what the pet looks at.
  for (int i = 0; i <= kLegs; ++i) path.push_back(ButterflyAt(float(i) / kLegs));
  return path;
}

}  // namespace scenes::outdoor::show
