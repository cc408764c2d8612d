/*
 * Makes the hopping dinosaur: a physics object that carries the collider and the controller, with
 * the animated figure as its child. Its clips are computed from postures and joined in a small
 * state graph, where a hop leads to a landing and then back to balancing. A watcher on the same
 * object waits for it to sink, then hides the figure and sends up a second one in a swimming ring.
 */
#include "scenes/puzzles/jump/hopper.h"

#include "art/creature/acting.h"
#include "art/creature/figure.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/ui/palette.h"
#include "scenes/games/dressing.h"
#include "scenes/puzzles/jump/lagoon.h"

namespace scenes::puzzles {

using namespace games;
using namespace art;
using namespace minigames::GameJump;
using namespace platform;

namespace {

constexpr float kHeight = 2.9f;
constexpr float kHopSeconds = 0.4f;
constexpr Posture kReady{.crouch = 0.15f, .lean = -6, .head_pitch = 24, .jaw = 0.2f, .smile = 0.8f};
constexpr Posture kArmsOut{.left_arm = {55, 50}, .right_arm = {55, 50}};

const Look& HopperLook() { return FindLook(kHopperLook, Quality::kPet); }

// It faces the player between hops, and twirls in the air.
AnimationRef HopClip() {
  return ScriptedClip(HopperLook(),
                      {.name = "Jump", .events = {{kHopSeconds, PlayerController::kHopEndEvent}}},
                      kHopSeconds, [](float seconds) {
                        // A parabola that is 0 at both ends and 1 halfway: after 0.1 of the 0.4
                        // seconds, share is 0.25, lift 0.75 and the rise 1.425 of 1.9. The spin
                        // ends on a full turn, so the last pose looks like kReady and the landing
                        // can follow without a blend.
                        const float share = seconds / kHopSeconds, lift = 4 * share * (1 - share);
                        return kReady + kArmsOut * lift +
                               Posture{.travel = {0, 1.9f * lift, 0},
                                       .spin = 360 * SmoothStep(0, 1, share),
                                       .squash = -0.12f * lift,
                                       .airborne = lift,
                                       .jaw = 0.5f * lift};
                      });
}

AnimationRef BalancingClip() {
  constexpr float kSeconds = 1.2f;
  return ScriptedClip(HopperLook(), {.name = "Idle", .loops = true}, kSeconds, [](float seconds) {
    // One full circle per loop, so the ends meet. The crouch swings twice as fast, by 0.15 around
    // the 0.15 of kReady, and so stays between 0 and 0.3.
    const float phase = 2 * kPi * seconds / kSeconds;
    return kReady + kArmsOut * 0.4f +
           Posture{.crouch = 0.15f * std::sin(2 * phase),
                   .sway = 5 * std::sin(phase),
                   .head_roll = -6 * std::sin(phase),
                   .tail_yaw = 45 * std::sin(phase)};
  });
}

StateGraphRef HopperGraph(const AnimationRef& hop) {
  StateGraph graph;
  graph.State("Idle", BalancingClip());
  graph.State("Jump", hop);
  graph.State(
      "Land",
      KeyPoseClip(HopperLook(), {.name = "Land"},
                  {{0, kReady}, {0.07f, kReady + Posture{.squash = 0.2f, .crouch = 0.7f}}, {0.28f, kReady}}));
  // The trigger is the clip's own name, which is why AddHopper passes in the clip it gives the
  // controller. A new hop may cut in on any state, even on a hop under way.
  graph.FromAny().To("Jump").On(hop->name).Blend(0).MayRestart();
  graph.From("Jump").To("Land").AtEnd().Blend(0);
  graph.From("Land").To("Idle").AtEnd();
  return Share(std::move(graph));
}

Figure& AddHopperFigure(Object& parent) {
  Object& body = parent.AddChild("Figure").SetLocalRotation(Euler(0, 195, 0));
  // Dividing by the rig's height makes the figure 2.9 units tall whatever size its look is. The
  // blob shadow is left out here because AddHopper puts one on the parent, where Splasher can
  // switch it off.
  return AddFigure(body.SetLocalScale(kHeight / RigOf(HopperLook()).height), HopperLook(),
                   {.blob_shadow = false});
}

void BobUp(Vec3 at) {
  Object& swimmer = NewObject("Swimmer").SetPosition(at - 2.5f * kUp);
  Figure& figure = AddHopperFigure(swimmer);
  // Sinks the figure by 1.044 units, so that the ring, which lies at the swimmer's origin, sits
  // around its body.
  figure.object().SetLocalPosition(-0.36f * kHeight * kUp);
  figure.Hold(kReady + kArmsOut + Posture{.jaw = 0.5f, .squint = 1});
  const auto stripes = [](Vec3 p, Vec3) {
    // Four waves around the ring make eight stripes of 45 degrees, white and red in turn.
    return std::sin(4 * std::atan2(p.x, p.z)) > 0 ? kWhite : palette::kRed;
  };
  swimmer.Add<MeshView>(MeshBuilder().Add(shapes::Torus(0.8f, 0.3f, 48), stripes).Build(),
                        Material{.gloss = 0.7f});
  TweenPosition(swimmer, at + 0.1f * kUp, 0.9f).Delay(0.15f).Easing(Ease::kOutElastic);
}

// Watches for the hopper going under.
class Splasher : public Component {
 public:
  Handle<BlobShadow> shadow;

 private:
  void OnFrame() override {
    const Vec3 at = object().Position();
    // The threshold is -0.5, a little under the surface, so standing on a float at y = 0 does not
    // set it off.
    if (at.y > kWaterLevel - 0.2f) return;
    const Vec3 surface = Flat(at) + kWaterLevel * kUp;
    Burst(Effect::kSplash, surface, 2.6f);
    PlaySound("splash");
    object().Child("Figure")->SetActive(false);
    shadow->SetEnabled(false);
    BobUp(surface);
    // Without this the splash and a new swimmer would come again on every frame spent below the
    // threshold.
    SetEnabled(false);
  }
};

}  // namespace

PlayerController& AddHopper() {
  Object& hopper = NewObject("Player").SetTag("Player");
  // The centre is half the height up, which puts the bottom of the box at the object's origin.
  hopper.Add<BoxCollider>(Vec3(0.3f, 2.2f, 0.3f), 1.1f * kUp).surface = Surface::Slippery();
  Body& body = hopper.Add<Body>();
  body.lock_rotation = Axes::All();
  // Physics may move the hopper only up and down, and with all rotation locked it cannot topple.
  body.lock_position = {.x = true, .z = true};
  hopper.Add<Splasher>().shadow = hopper.Add<BlobShadow>(0.9f);

  Object& figure = AddHopperFigure(hopper).object();
  figure.Add<PlayerInvisibleDetector>();
  PlayerController& player = hopper.Add<PlayerController>();
  player.playerJump = HopClip();
  player.animator = figure.Add<Animator>(HopperGraph(player.playerJump));
  player.particle = {"Glitter", [](Object& effect) {
                       effect.SetLocalScale(2).Add<Particles>(EffectRecipe(Effect::kSparkles));
                     }};
  return player;
}

}  // namespace scenes::puzzles
