/*
 * Builds the player's giant pet: a scaled figure, a capsule body, the PlayerMove component that
 * drives it, an animation graph and a following camera. The graph reads the Move and MoveSpeed
 * parameters and the Dash trigger, and sends a Step event back for each footfall, which makes the
 * stomp and its dust. The camera is a child of the creature, and ClearView on it fades buildings
 * that hide the pet.
 */
#include "scenes/arcade/city/hero.h"

#include "art/creature/acting.h"
#include "art/creature/figure.h"
#include "art/creature/motion.h"
#include "art/creature/skins.h"
#include "art/effects/effects.h"
#include "art/sound/sounds.h"
#include "companion/pet/init_skin.h"
#include "minigames/common/camera_fit.h"
#include "platform/device/settings.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "scenes/arcade/city/parts.h"

namespace scenes::city {

using namespace platform;

using namespace art;
using namespace minigames::DestroySpace;

namespace {

constexpr float kHeight = 6.4f;
constexpr float kGirth = 2.1f;
constexpr float kSpeed = 10;

// Makes buildings see-through while they stand between the camera and the creature.
class ClearView : public Component {
  void OnAfterFrame() override {
    // Everything faded in the last frame is restored first, so a building turns solid again once
    // it is out of the way. A view may have gone with its building since then, hence the check.
    for (View* view : faded_) {
      if (view) SetOpacity(*view, 1);
    }
    faded_.clear();
    const Object& hero = *object().Parent();
    for (const float side : {-1.5f, 1.5f}) {
      // The two targets are 1.5 to either side and at the creature's back, so a building hiding
      // just one side is caught, while one in front of the creature is not.
      const Vec3 body = hero.Position() + 1.5f * kUp + side * hero.Right() - kGirth * hero.Forward();
      const auto hit = Linecast(object().Position(), body, {.layers = LayerMask::Of(layer::kBuildings)});
      if (hit) SetOpacity(*faded_.emplace_back(hit->HitObject().GetInChildren<MeshView>()), 0.3f);
    }
  }

  static void SetOpacity(View& view, float alpha) {
    view.material.color.a = alpha;
    // Alpha has an effect only when blending, and going back to opaque spares solid buildings the
    // cost and sorting of transparency.
    view.material.blend = alpha < 1 ? Blend::kAlpha : Blend::kOpaque;
  }

  std::vector<Handle<View>> faded_;
};

// Now and then, at rest, the creature looks round at the player.
AnimationRef Waiting(const Look& look) {
  const Movement idle = MovementOf(look, art::Motion::kIdle);
  const Posture over_shoulder{
      .twist = 25, .bend = 30, .neck_yaw = 45, .head_pitch = 15, .head_yaw = 45, .jaw = 0.5f, .smile = 1};
  const Script glance = Through({{0.6f}, {1.1f, over_shoulder}, {2.6f, over_shoulder}, {3.1f}});
  // The clip lasts two rounds of the idle movement with a single glance laid over them. The glance
  // is back at rest by 3.1 s, so the loop is seamless as long as the clip is no shorter than that.
  return ScriptedClip(look, {.name = "Idle", .loops = true}, 2 * idle.seconds,
                      [&](float time) { return idle.script(Repeat(time, idle.seconds)) + glance(time); });
}

StateGraphRef HeroGraph(const Look& look, float scale) {
  StateGraph graph;
  graph.State("Idle", Waiting(look));
  const auto gait = [&](const char* name, art::Motion motion,
                        const MotionOptions& options) -> StateGraph::Node& {
    // The two events are half a cycle apart, one for each foot.
    return graph.State(name, MotionClip(look, motion, options)).Event(0.02f, "Step").Event(0.52f, "Step");
  };
  // The figure is enlarged by scale, so speeds over the ground are divided by it to keep the feet
  // from sliding.
  gait("Move", art::Motion::kRun, {.ground_speed = 0.8f * kSpeed / scale});
  gait("Turn", art::Motion::kWalk, {});
  gait("Back", art::Motion::kRun, {.ground_speed = 0.8f * kSpeed / scale}).Reversed();
  graph.State("Dash", MotionClip(look, art::Motion::kRun,
                                 {.seconds = 0.9f, .ground_speed = 1.5f * kSpeed / scale, .growling = true}));

  // Names the one state that suits the parameters. Moving at a speed of 0.1, for example, is
  // within 0.3 of zero and gives Turn.
  const auto wanted = [](const Parameters& now) -> std::string_view {
    const float speed = now.GetFloat("MoveSpeed");
    return !now.GetBool("Move") ? "Idle" : speed > 0.3f ? "Move" : speed < -0.3f ? "Back" : "Turn";
  };
  const std::vector<std::string> states{"Idle", "Move", "Turn", "Back"};
  for (const std::string& state : states) {
    std::vector<std::string> others = states;
    std::erase(others, state);
    // Dash is not among the sources, so walking or stopping cannot cut it short. The condition
    // copies state, as it outlives this loop.
    graph.FromEach(others).To(state).When([=](const Parameters& now) { return wanted(now) == state; });
  }
  graph.FromAny().To("Dash").On("Dash");
  // Move is just a way out: if the creature is standing by then, the conditions above take it on
  // to Idle.
  graph.From("Dash").To("Move").AtEnd();
  return Share(std::move(graph));
}

void AddCamera(Object& hero) {
  Object& eye = hero.AddChild("Camera").SetTag("MainCamera");
  // Looking down 24 degrees from a height of 17, the middle of the view meets the ground about 38
  // ahead of the camera, or 17 ahead of the creature.
  eye.SetRotation(Euler(24, 0, 0)).SetPosition({0, 17, -21});
  Camera& camera = eye.Add<Camera>();
  camera.field_of_view = 62;
  camera.near_plane = 2;
  camera.shadows = false;  // they would more than double the cost of a frame; the toys have blob shadows
  eye.Add<minigames::CameraFit>();
  eye.Add<ClearView>();
}

}  // namespace

const Look& HeroLook() { return FindLook(Service<Settings>().Get("pet"), Quality::kPet); }

PlayerMove& AddHero() {
  const Look& look = HeroLook();
  // Brings every pet to the same height: a rig 1.6 high would get a scale of 4.
  const float scale = kHeight / RigOf(look).height;
  Object& hero = NewObject("Player").SetTag("Player").SetLayer(kCreatureLayer);
  Figure& figure = AddFigure(hero.AddChild("Giant").SetLocalScale(scale), look);
  OfferSkins(figure);
  hero.Add<companion::InitSkin>().SkinRender = figure.BodyView();

  // Its round end is under the ground, so that it pushes small things ahead and never climbs on them.
  SetLayersMeet(kCreatureLayer, kGroundLayer, false);
  // Radius 2.1 and height 8.5 about a centre at 2.15, so it spans -2.1 to 6.4 and its straight
  // side begins right at the ground.
  hero.Add<CapsuleCollider>(kGirth, kHeight + kGirth, (kHeight - kGirth) / 2 * kUp);
  Body& body = hero.Add<Body>();
  body.mass = 60;
  // With no contact with the ground, gravity would pull the creature through it but for this lock.
  body.lock_position.y = true;
  body.lock_rotation = Axes::All();
  body.smooth = true;

  PlayerMove& move = hero.Add<PlayerMove>();
  move.velocity = kSpeed;
  move.MoveClip = Sound("stomp");
  move.DashVolume = 0.3f;
  move.DashClip = Sound("baby_roar");
  hero.Add<Animator>(HeroGraph(look, scale)).OnEvent("Step", move, [&move] {
    move.MoveSoundCall();
    ParticleRecipe dust = EffectRecipe(Effect::kDust);
    dust.burst = 4;
    PlayEffect(dust, move.object().Position() + 0.4f * kUp, 1.6f);
  });
  AddCamera(hero);
  return move;
}

}  // namespace scenes::city
