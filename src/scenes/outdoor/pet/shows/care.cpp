/*
 * Builds four performances, in which the pet eats apples, hatches an egg, naps and eats a melon.
 * Each joins a posture script, a prop builder and timed sounds and bursts, and these agree only
 * because they share the same time constants. A script is a function of time alone that adds up
 * postures, each weighted by a window of time, so it can be asked about any moment. The prop
 * builders do so to find where the mouth, crown, nose or belly will be, and lead the props there.
 * Each performance lasts until the last window in its script closes.
 */
#include "art/landscape/plants.h"
#include "art/props/props.h"
#include "companion/pet/sequences/raptor_sequences.h"
#include "platform/render/render.h"
#include "scenes/outdoor/pet/bursts.h"
#include "scenes/outdoor/pet/gestures.h"
#include "scenes/outdoor/pet/prop_show.h"
#include "scenes/outdoor/pet/shows/shows.h"
#include "scenes/outdoor/pet/stagehand.h"
#include "scenes/outdoor/stage.h"

namespace scenes::outdoor::show {

using namespace platform;

namespace {

// Two hops there, starting at `at`.
Posture HopAside(float t, float at, float metres) {
  // Each hop covers half the distance, the second starting half a second after the first. From
  // 0.35 the pet is in the air until 0.67 and again from 0.85 to 1.17. Scripts call this again
  // with the distance negated to bring the pet back.
  const Vec3 half(metres / 2, 0, 0);
  return Hop(t, at, at + 0.32f, 0.18f, half) + Hop(t, at + 0.5f, at + 0.82f, 0.18f, half);
}

// The apples.

constexpr float kStomp = 2.15f, kBonk = 6, kBurp = 8.6f, kTreeGoes = 8.4f;
// A mouthful later than kBonk is the one that bounces off the head. The script and AddOrchard both
// decide by that comparison, so moving a time across kBonk changes the fall as well as the
// chewing.
constexpr std::array kMouthfuls = {3.0f, 4.75f, 6.8f};

Posture CatchingApples(float t, float aside) {
  Posture p = HopAside(t, 0.35f, aside) + HopAside(t, 7.5f, -aside) +
              (Looking(35, 45) + kJoy + Wagging(t)) * During(t, 0.1f, 1.7f) + Hop(t, 1.65f, kStomp, 0.5f) +
              kResolve * During(t, 1.4f, 2.3f);
  // The mouth opens 0.6 s ahead of each apple. The last is chewed for only 0.6 s, until 7.4,
  // because the hop back starts at 7.5. Each mouthful also adds 1.5 to the breath until just after
  // the burp, so the belly swells in three steps and empties at once.
  for (const float mouthful : kMouthfuls) {
    p = p + (kGape + Arms(25, 25)) * During(t, mouthful - 0.6f, mouthful + 0.1f, 0.14f) +
        Chewing(t) * During(t, mouthful, mouthful + (mouthful < kBonk ? 0.95f : 0.6f), 0.12f) +
        Posture{.squash = 0.12f * Quiver(t, mouthful),
                .breath = 1.5f * During(t, mouthful + 0.5f, kBurp + 0.4f, 0.3f)};
  }
  const Posture burp{.lean = 8,
                     .head_pitch = 10,
                     .head_roll = 3 * Wave(t, 11),
                     .jaw = 0.9f,
                     .brows = 1,
                     .eyes_closed = 0.4f};
  return p + kWince * During(t, kBonk, 6.35f, 0.07f) + Posture{.squash = 0.3f * Quiver(t, kBonk)} +
         burp * During(t, kBurp - 0.1f, 9.15f, 0.12f) + Giggling(t) * During(t, 9.1f, 10.3f);
}

// Takes the script as well as the actor, because the falling apples must end where the moving
// mouth and crown will be. It has to be the script that the pet performs, with the same aside.
void AddOrchard(PropShow& props, const Actor& actor, const art::Script& script, float aside) {
  constexpr float kApple = 0.32f;
  constexpr float kTree = 0.88f;  // so that a close-up shows its highest apples
  constexpr int kGoldenLeaves = 3;
  constexpr Vec3 kHanging[] = {
      {-0.75f, 2.25f, 0.85f}, {0.6f, 2.3f, 0.95f}, {-0.1f, 2.75f, 1}, {-0.6f, 2.95f, 0.6f}, {0.45f, 3, 0.7f}};
  const Vec3 foot(aside + 0.6f, 0, -2.2f);
  // Sways from the stomp on, and is gone by kTreeGoes, shortly before the burp.
  Object& tree = props.Part([=](float t) {
    return Placement{foot, {0, 0, 9 * Quiver(t, kStomp, 4)}, Vec3(kTree * Presence(t, 0, kTreeGoes))};
  });
  art::AddPlant(tree, art::Plant::kRoundTree, {}, 3.6f, kGoldenLeaves);
  AddGroundShadow(tree, Vec2(1));
  // These hang on the tree and so sway and scale with it. Only they go into extras; the apples
  // that fall are separate parts below.
  for (const Vec3& place : kHanging)
    props.extras.emplace_back(art::AddProp(tree, art::Prop::kApple, place, kApple));

  for (const float mouthful : kMouthfuls) {
    const bool bonks = mouthful > kBonk;
    // A fall starts 0.8 s before its first contact. The first apple drops at 2.2, just after the
    // stomp, straight to the mouth at 3.0. The third drops at 5.2, strikes the crown at 6 and
    // reaches the mouth at 6.8.
    std::vector<Bounce> fall = {{(bonks ? kBonk : mouthful) - 0.8f, foot + Vec3(-0.3f, 2.6f, 1)}};
    if (bonks) fall.push_back({kBonk, actor.Where(script, kBonk, Spot::kCrown) + kUp * kApple / 2.0f, 0.6f});
    // The mouth is looked up slightly before the bite, ahead of the squash that the bite sets off
    // in the script.
    fall.push_back({mouthful, actor.Where(script, mouthful - 0.08f, Spot::kMouth), 0.8f});
    // The lambda refers to locals of this loop, so Part has to be done with it before it returns.
    // The same holds for the other lambdas here that capture by reference.
    Object& apple = props.Part([&](float t) {
      // Swells during the 0.15 s before it drops and shrinks away around the bite. The first apple
      // grows from 2.05 to 2.2 and vanishes between 2.97 and 3.06.
      const float size =
          Ramp(t, fall[0].time - 0.15f, fall[0].time) * (1 - Ramp(t, mouthful - 0.03f, mouthful + 0.06f));
      return Placement{Thrown(fall, t), {0, 0, 300 * t}, Vec3(size)};
    });
    art::AddProp(apple, art::Prop::kApple, {}, kApple * (bonks ? 1.3f : 1));
  }
}

// The egg.

constexpr Vec3 kEggPlace{1.65f, 0, 0.05f};
constexpr float kEggAside = 0.55f, kEggSize = 0.85f, kBabyLeaves = 8;
// The egg rocks at these times, and Egg adds a crack at each, so sight and sound cannot drift
// apart.
constexpr std::array kKnocks = {1.6f, 2.6f, 3.5f, 4.2f};

// The pet peers at the egg until kHatchTime, then starts back in a hop that lands at 5.25. What
// follows has fixed times, so kHatchTime has to stay earlier than that landing.
Posture Brooding(float t) {
  const Posture peering = Looking(35, -22) + Posture{.lean = 4, .head_roll = 10 * Wave(t, 0.45f), .brows = 1};
  return HopAside(t, 0.4f, kEggAside) + HopAside(t, 8.6f, -kEggAside) +
         Posture{.spin = 22 * During(t, 0.4f, 9, 0.4f)} + peering * During(t, 0.2f, kHatchTime, 0.3f) +
         Hop(t, kHatchTime + 0.05f, 5.25f, 0.35f) + Flailing(t) * During(t, kHatchTime, 5.35f, 0.1f) +
         (Looking(25, -25) + kJoy) * During(t, 5.3f, 6.7f) +
         (kBliss + Arms(20, -25, 45) + Wagging(t) + Posture{.sway = 7 * Wave(t, 1.2f)}) *
             During(t, 6.5f, 7.9f) +
         (kJoy + Looking(35, 0) + Posture{.right_arm = {95, 25 + 22 * Wave(t, 3)}}) * During(t, 7.8f, 8.8f) +
         kBliss * During(t, 8.8f, 10.1f);
}

// In its own time, which starts as it hatches.
Posture Newborn(float t) {
  Posture p = TaDa(t) * During(t, 0, 1.1f) + Roaring(t) * During(t, 1.1f, 1.9f, 0.15f) +
              Giggling(t) * During(t, 1.9f, 3.2f);
  for (const float hop : {2.1f, 2.6f}) p = p + Hop(t, hop, hop + 0.3f, 0.15f);
  // This ramp is never taken back, so the pose in the air holds to the end of the clip while the
  // path in AddEgg carries the baby away.
  return p + (kJoy + Arms(60, 30) + Posture{.airborne = 0.7f}) * Ramp(t, 3.1f, 3.3f);
}

void AddEgg(PropShow& props, const Actor& actor) {
  Object& egg = props.Part([](float t) {
    float rock = 0;
    // The quivers are summed, so a knock adds to whatever still rings from the one before instead
    // of cutting it off.
    for (const float knock : kKnocks) rock += Quiver(t, knock, 4);
    const float swell = 1 + 0.2f * Ramp(t, kHatchTime - 0.25f, kHatchTime);
    // Swells by a fifth in the last quarter second, then drops to nothing at kHatchTime. The 10
    // given to Presence is therefore never reached.
    return Placement{kEggPlace, {0, 0, 26 * rock}, Vec3(t < kHatchTime ? Presence(t, 0.2f, 10) * swell : 0)};
  });
  // Raised by half its size, so that the egg stands on its pivot and rocks about its foot, not its
  // middle.
  art::AddProp(egg, art::Prop::kEgg, kUp * kEggSize / 2.0f, kEggSize, 1);
  Object& nest = props.Part([](float t) {
    return Placement{kEggPlace + kUp * 0.06f, {}, Vec3(Presence(t, 0, 9.5f))};
  });
  art::AddProp(nest, art::Prop::kNest, {}, 0.85f);
  AddGroundShadow(nest, Vec2(0.5f));

  // The baby pops up and lands at 5.3, then keeps the same place until kBabyLeaves. Three hops of
  // 0.45 s each take it off to the side, the last landing at 9.35, just before it has shrunk away
  // at 9.5.
  const std::vector<Bounce> way = {{kHatchTime, kEggPlace},
                                   {5.3f, kEggPlace + kUp * 0.08f, 0.6f},
                                   {kBabyLeaves, kEggPlace + kUp * 0.08f},
                                   {8.45f, {2.15f, 0, -0.1f}, 0.35f},
                                   {8.9f, {2.7f, 0, -0.3f}, 0.35f},
                                   {9.35f, {3.3f, 0, -0.6f}, 0.35f}};
  // An object with no motion of its own above the whole baby. It is the one put into extras, so
  // switching it off hides the baby and everything under it.
  Object& cradle = props.Root().AddChild("Cradle");
  props.extras.emplace_back(cradle);
  const auto toddle = [&](float t) {
    return Placement{Thrown(way, t),
                     {0, -20 + 140 * Ramp(t, kBabyLeaves - 0.1f, 8.3f), 0},
                     Vec3(Presence(t, kHatchTime, 9.5f))};
  };
  const Actor baby(actor.GetLook().name, 0.85f);
  Object& body = props.Part(toddle, &cradle).AddChild("Baby");
  AddActor(body, baby, {.skin = art::kSkinCount - 1});
  StateGraph graph;
  // The clip counts from its own zero, not from the start of the show, so the baby has to come to
  // life at kHatchTime to match its path. The actor is captured by value, so the graph does not
  // depend on this function's locals.
  graph.State("Hatch",
              [baby] { return art::ScriptedClip(baby.GetLook(), {"Hatch"}, 4, baby.Fitted(Newborn)); });
  body.Add<Animator>(Share(std::move(graph)));
}

// The nap.

constexpr float kAsleep = 2.9f, kWoken = 8.5f, kSnoreSeconds = 2;

// From 0 to 1 and back with each snore.
float Snoring(float t) {
  // Starts from 0 at kAsleep, so there is no jump as the pet drops off: 0 at 2.9, 1 at 3.9 and 0
  // again at 4.9.
  return t < kAsleep ? 0 : 0.5f - 0.5f * std::cos(2 * kPi * (t - kAsleep) / kSnoreSeconds);
}

Posture Napping(float t) {
  const Posture yawn{
      .squash = -0.08f, .lean = -8, .breath = 2, .head_pitch = 20, .jaw = 1, .brows = 0.6f, .eyes_closed = 1};
  const float snore = Snoring(t);
  const Posture slumber{.squash = 0.04f - 0.06f * snore,
                        .sway = 6,
                        .breath = 2.6f * snore,
                        .head_pitch = -14 + 13 * snore,
                        .head_roll = 15,
                        .jaw = 0.3f * snore,
                        .brows = 0.3f,
                        .eyes_closed = 1};
  // The pet sits down by 2.35, the time of the squash below and of the landing cue in Nap, and is
  // up again 0.2 s after waking.
  const float seated = Ramp(t, 1.9f, 2.35f, Ease::kInQuad) * (1 - Ramp(t, kWoken, kWoken + 0.2f));
  return (yawn + Arms(95, 20)) * During(t, 0, 1.8f, 0.55f) +
         Posture{.eyes_closed = 0.55f * During(t, 1.4f, 3.2f, 0.4f)} +
         Posture{.squash = 0.2f * Quiver(t, 2.35f, 2.5f), .sit = seated} +
         (slumber + Arms(0, -15, 15)) * Ramp(t, 2.4f, 3.1f) * (1 - Ramp(t, kWoken, kWoken + 0.1f)) +
         Hop(t, kWoken + 0.05f, 9.1f, 0.55f) + Flailing(t) * During(t, kWoken, 9.2f, 0.1f) +
         (Looking(45 * Wave(t - 9.2f, 1.2f), 0) + kWonder) * During(t, 9.2f, 10.1f, 0.12f) +
         Giggling(t) * During(t, 10, 11.2f);
}

MeshBuilder Nightcap() {
  MeshBuilder cap;
  cap.Add(shapes::Tube({{{0, -0.13f, 0}, 0.3f},
                        {{0.04f, 0.1f, 0}, 0.2f},
                        {{0.24f, 0.24f, 0}, 0.11f},
                        {{0.46f, 0.1f, 0.03f}, 0.04f}},
                       14),
          HeightGradient(Rgb(0x5B6CE8), -0.1f, Rgb(0x8FA2FF), 0.3f))
      .Add(shapes::Torus(0.3f, 0.06f), kWhite, {{0, -0.08f, 0}})
      .Add(shapes::Sphere(0.09f, 12), kWhite, {{0.5f, 0.02f, 0.03f}});
  return cap;
}

void AddBedtime(PropShow& props, const Actor& actor) {
  // The cap is modelled for a head radius of 0.46; this ratio fits it to other heads. A scaled
  // radius of 0.23 gives a cap of half the size.
  const float head = actor.GetRig().head_radius * actor.Scale() / 0.46f;
  props.Part(Nightcap(),
             [&](float t) {
               // The time stops at kWoken, so from then on the cap no longer follows the head but
               // flies off from where it last sat. After 0.2 s it has moved by (-0.2, 1, 0) and
               // turned 100 degrees.
               Placement place = actor.Follow(Napping, std::min(t, kWoken), Spot::kCrown);
               const float flung = std::max(t - kWoken, 0.0f);
               return Placement{place.position + Vec3(-1, 5, 0) * flung,
                                place.euler + Vec3(0, 0, 500 * flung), Vec3(head * Presence(t, 1.7f, 9.4f))};
             },
             {});
  Object& bubble = props.Picture("effects/big_bubble.svg", 0.85f, [&](float t) {
    const float breaths = std::max(t - kAsleep, 0.0f) / (kWoken - kAsleep);
    // The bubble grows over the whole sleep and pulses against the snore: about 0.36 at 4.9, when
    // the snore is at 0, but 0.24 at 5.9, when it is at its height. The ramp from 7.4 overrides
    // the last pulses, so the bubble reaches full size just before it bursts at kWoken.
    const float size =
        t < kWoken ? breaths * (0.45f + 0.55f * std::max(1 - Snoring(t), Ramp(t, 7.4f, 8.3f))) : 0;
    // The offset grows with the size, so the bubble swells away from the nose and not across the
    // face.
    return Placement{actor.Where(Napping, t, Spot::kNose) + Vec3(-0.08f - 0.33f * size, -0.12f * size, 0.15f),
                     {},
                     Vec3(size)};
  });
  bubble.Get<SpriteView>()->material.color = Color{0.6f, 0.9f, 1, 1};
  props.Picture("icons/moon.svg", 0.7f, [](float t) {
    return Placement{
        {-0.5f, 2.4f + 0.04f * Wave(t, 0.5f), -0.4f}, {}, Vec3(Presence(t, 2.4f, kWoken + 0.4f))};
  });
}

// The melon.

constexpr auto kBites = companion::MoveRaptorFour::kStageEnds;
// Has to lie before kBites[2], when the flying melon reaches the mouth. The stage ends come from
// the raptor's sequence, so a change there shifts the bites, crumbs and slices here too.
constexpr float kMelonTossed = 9.9f;
constexpr Color kMelonFlesh = Rgb(0xFF5468), kMelonRind = Rgb(0x3FAE49);

Posture EatingMelon(float t) {
  Posture p =
      Arms(28, -8, 15) * During(t, 0, kMelonTossed + 0.2f) +
      (Looking(0, -35) + kJoy + Wagging(t)) * During(t, 0.1f, 1.4f) +
      (kBliss + Posture{.breath = Wave(t, 5), .head_pitch = -14 + 3 * Wave(t, 5)}) * During(t, 1.3f, 2.3f);
  // Only the first two stage ends are bites from the hand. The gape and lean lead up to each, and
  // AddMelon raises the slice to the mouth around the same moments.
  for (const float bite : {kBites[0], kBites[1]}) {
    p = p + kGape * During(t, bite - 0.75f, bite, 0.14f) +
        Posture{.lean = 9, .head_pitch = -12} * During(t, bite - 0.14f, bite + 0.3f, 0.12f) +
        (Chewing(t) + Wagging(t)) * During(t, bite, bite + 1.4f, 0.12f);
  }
  const Posture spitting{.lean = 5,
                         .head_pitch = 8 + 3 * Wave(t, 11),
                         .head_yaw = 28 * Wave(t, 0.8f),
                         .jaw = 0.15f,
                         .smile = -0.5f,
                         .brows = 0.8f};
  return p + Hop(t, 4.6f, 4.95f, 0.2f) + kJoy * During(t, 4.4f, 5.5f) + spitting * During(t, 7.7f, 9.3f) +
         Hop(t, kMelonTossed, kMelonTossed + 0.3f, 0.15f) + kGape * During(t, 10, kBites[2] + 0.1f, 0.14f) +
         Chewing(t) * During(t, kBites[2], 11.7f, 0.1f) +
         (Giggling(t) + Posture{.breath = 4}) * During(t, 11.6f, 13, 0.3f);
}

// A slice with so many bites out of its straight edge.
MeshBuilder MelonSlice(int bites) {
  constexpr int kSteps = 24;
  constexpr float kRadius = 0.4f;
  // Height of the upper edge at x: an elliptical dent, 0.125 deep and 0.23 to either side after
  // one bite, 0.25 and 0.29 after two. The max keeps the root from going negative beyond the dent,
  // where the edge stays at 0.
  const auto top = [bites](float x) {
    return -0.125f * bites * std::sqrt(std::max(1 - std::pow(x / (0.17f + 0.06f * bites), 2.0f), 0.0f));
  };
  std::vector<Vec2> flesh;
  std::vector<shapes::TubePoint> rind;
  for (int i = 0; i <= kSteps; ++i) {
    flesh.push_back(Vec2(std::cos(kPi * i / kSteps), -std::sin(kPi * i / kSteps)) * kRadius);
    if (i % 4 == 0) rind.push_back({Vec3(flesh.back(), 0), 0.055f});
  }
  // The arc above ran from the right corner down and round to the left one. This closes the
  // outline from left to right and leaves out both ends, which are already in it.
  for (int i = 1; i < kSteps; ++i) {
    const float x = kRadius * (2.0f * i / kSteps - 1);
    flesh.emplace_back(x, top(x));
  }
  MeshBuilder slice;
  slice.Add(shapes::Extrusion(flesh, 0.09f, 0.01f), kMelonFlesh).Add(shapes::Tube(rind), kMelonRind);
  for (const Vec2& pip :
       {Vec2(-0.26f, -0.1f), {-0.14f, -0.2f}, {0, -0.24f}, {0.14f, -0.2f}, {0.26f, -0.1f}, {0, -0.09f}}) {
    // Drops the pips that the bite has reached or nearly reached. A whole slice shows all six, one
    // bite removes only the one at (0, -0.09), and two bites leave none.
    if (pip.y < top(pip.x) - 0.03f)
      slice.Add(shapes::Ellipsoid({0.02f, 0.034f, 0.075f}, 8), Rgb(0x3B2416), {Vec3(pip, 0)});
  }
  return slice;
}

void AddMelon(PropShow& props, const Actor& actor) {
  const auto held = [&](float t) { return actor.Where(EatingMelon, t, Spot::kBelly) + Vec3(0, 0.3f, 0.22f); };
  const auto at_mouth = [&](float t) { return actor.Where(EatingMelon, t, Spot::kMouth); };
  const std::vector<Bounce> toss = {{kMelonTossed, held(kMelonTossed)},
                                    {kBites[2], at_mouth(kBites[2]) + kUp * 0.1f, 1.6f}};
  Object& melon = props.Part([&](float t) {
    // The latest phase is tested first: shrinking at the mouth, then the toss, then held in the
    // hands. In another order the toss would also catch the times after kBites[2].
    if (t > kBites[2])
      return Placement{at_mouth(t) + kUp * 0.05f, {}, Vec3(1 - Ramp(t, kBites[2], kBites[3]))};
    // Two full turns, so the slice arrives the same way up as it left.
    if (t > kMelonTossed)
      return Placement{Thrown(toss, t), {0, 0, 720 * Ramp(t, kMelonTossed, kBites[2], Ease::kLinear)}};
    // Goes from 0 in the hands to 1 at the mouth. The two windows are added, so they must not
    // overlap.
    const float raised = During(t, kBites[0] - 0.4f, kBites[0] + 0.35f, 0.3f) +
                         During(t, kBites[1] - 0.4f, kBites[1] + 0.35f, 0.3f);
    return Placement{Lerp(held(t), at_mouth(t) + kUp * 0.06f, raised), {}, Vec3(Presence(t, 0, 20))};
  });
  // One slice for each stage, all in the same place: whole, one bite, two bites, and two bites
  // again at 0.6 of the size. They enter extras in that order.
  for (int stage = 0; stage < static_cast<int>(kBites.size()); ++stage) {
    Object& slice = AddMesh(melon, "Slice", MelonSlice(std::min(stage, 2)).Build(), {.gloss = 0.4f}).object();
    props.extras.emplace_back(slice.SetLocalScale(stage == 3 ? 0.6f : 1));
  }
}

}  // namespace

// Stamps three apples off a tree. The third takes a short cut by way of its head.
Performance Apples(const Actor& actor, float aside) {
  // Pose and props share this one script, and the props lambda keeps copies of it, the actor and
  // aside, because it outlives this call.
  const art::Script script = [aside](float t) { return CatchingApples(t, aside); };
  Performance apples{.seconds = 10.3f,
                     .script = script,
                     .opening = {0, "magic"},
                     .lines = {{kMouthfuls[0], "munch"}, {4, "gulp"}},
                     .cues = {{0.9f, "yum"},
                              {kStomp, "stomp", burst::Dust(), Spot::kGround, 0.8f},
                              {kStomp + 0.1f, "rustle"},
                              {kMouthfuls[1], "munch"},
                              {kBonk, "bonk", burst::Stars(), Spot::kCrown},
                              {kMouthfuls[2], "gulp"},
                              {kBurp, "burp", burst::Bubbles(), Spot::kMouth, 0.5f},
                              {9.25f, "giggle"}},
                     .props = [=](PropShow& props) { AddOrchard(props, actor, script, aside); },
                     .icon = "apple"};
  for (const float mouthful : kMouthfuls) {
    apples.cues.push_back(
        {mouthful, "Bite", burst::Crumbs(Rgb(0xF0453A), Rgb(0xFFF3C4)), Spot::kMouth, 0.4f});
  }
  return apples;
}

// An egg rocks and hatches a little copy of the pet, who tries a roar and hops off.
Performance Egg(const Actor& actor) {
  // A fixed spot half a unit above the nest, for the bursts that belong to the hatching and the
  // baby and not to the pet's body.
  constexpr Vec3 kMiddle = kEggPlace + Vec3(0, 0.5f, 0.2f);
  Performance egg{.seconds = 10.1f,
                  .script = Brooding,
                  .opening = {0, "pop"},
                  .lines = {{1.9f, "huh"}, {3, "hmm"}, {5.9f, "Comp1"}, {6.6f, "purr"}, {7.9f, "hello"}},
                  .cues = {{kHatchTime, "pop", burst::Crumbs(Rgb(0xFFFBEE), Rgb(0xFF8FB5)), kMiddle, 0.9f},
                           {kHatchTime + 0.05f, "tada", burst::Stars(), kMiddle},
                           {6.6f, "", burst::Hearts(), Spot::kCrown},
                           {6.9f, "Comp6", burst::Hearts(), kMiddle + kUp * 0.4f, 0.4f}},
                  .props = [actor](PropShow& props) { AddEgg(props, actor); },
                  .icon = "egg"};
  for (const float knock : kKnocks) egg.cues.push_back({knock, "crack"});
  return egg;
}

// Nods off in a nightcap, and snores a bubble so big that it wakes itself up.
Performance Nap(const Actor& actor) {
  Performance nap{.seconds = 11.2f,
                  .script = Napping,
                  .opening = {0, "yawn"},
                  .lines = {{9.3f, "huh"}, {10.1f, "giggle"}},
                  .cues = {{2.35f, "land", burst::Dust()},
                           {kWoken, "pop", burst::Splash(), Spot::kNose, 0.45f},
                           {kWoken + 0.05f, "boing"}},
                  .asleep = std::pair(kAsleep, kWoken),
                  .props = [actor](PropShow& props) { AddBedtime(props, actor); },
                  .icon = "sleep"};
  // One cue at the start of each breath of Snoring, whose period is the step: 2.9, 4.9 and 6.9.
  // Stopping a second before kWoken keeps a snore from running into the pop.
  for (float snore = kAsleep; snore < kWoken - 1; snore += kSnoreSeconds) {
    nap.cues.push_back({snore, "snore", burst::Snores(), Spot::kCrown});
  }
  return nap;
}

// Two bites, a volley of pips, and the rest in one gulp.
Performance Melon(const Actor& actor) {
  Performance melon{.seconds = 13,
                    .script = EatingMelon,
                    .opening = {0, "slurp"},
                    .lines = {{1.4f, "Sniff1"}, {4.5f, "yum"}, {kMelonTossed, "whistle_up"}, {12, "giggle"}},
                    .cues = {{4.6f, "", burst::Hearts(), Spot::kCrown}},
                    .props = [actor](PropShow& props) { AddMelon(props, actor); },
                    .icon = "melon"};
  for (const float bite : {kBites[0], kBites[1]}) {
    melon.cues.push_back({bite, "munch", burst::Crumbs(kMelonFlesh, Rgb(0xFFB3BC)), Spot::kMouth, 0.5f});
  }
  // All three volleys must fall within the spitting pose of EatingMelon, which runs from 7.7 to
  // 9.3.
  for (const float volley : {7.8f, 8.3f, 8.8f})
    melon.cues.push_back({volley, "pips", burst::Pips(), Spot::kMouth, 0.5f});
  return melon;
}

}  // namespace scenes::outdoor::show
