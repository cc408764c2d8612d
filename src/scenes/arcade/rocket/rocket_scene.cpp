/*
 * Assembles the rocket game's scene from sky, ship, camera, obstacle shaft and interface. Build
 * follows the dependencies between them: the ship exists before the camera that follows it, and
 * the GUI must hold the ship before AddScreens wires buttons to it. In play, Flight turns the
 * body's speed into a lean and its own fading heat into flame, while the ship's boosted and
 * stalled events set off the model's and the pilot's reactions.
 */
#include "scenes/arcade/rocket/rocket_scene.h"

#include "art/sound/sounds.h"
#include "minigames/arcade/rocket/camera_work.h"
#include "minigames/common/camera_fit.h"
#include "platform/animation/tween.h"
#include "platform/render/render.h"
#include "scenes/arcade/rocket/parts.h"
#include "scenes/games/dressing.h"

namespace scenes::rocket {

using namespace minigames::rocket;
using namespace platform;

namespace {

// In the model's own space, so the flame leans and pops together with the model.
constexpr float kNozzleY = -1.45f;

// Leans the model the way it flies, and lets the flame die down after each tap.
class Flight : public Component {
 public:
  // Read on every frame without a check, so it has to be set as soon as the component is added, as
  // AddLook does.
  Handle<Particles> flame;

  void Boost() { heat_ = 1; }

 private:
  void OnFrame() override {
    constexpr float kLeanPerSpeed = 6, kCooling = 1.8f, kFullRate = 90;
    // Moving right at 2 units a second asks for -12 degrees about z. The Body is looked up among
    // the parents, so this component must sit somewhere below the ship's object.
    const float wanted = -kLeanPerSpeed * object().GetInParents<Body>()->Velocity().x;
    lean_ = Lerp(lean_, wanted, 8 * Time::Delta());
    object().SetLocalRotation(Euler(0, 0, lean_));
    // A full boost burns out in 1 / 1.8, about 0.56 seconds. A new tap sets the heat back to 1 and
    // does not add to it, so quick taps never push the rate above 90.
    heat_ = MoveTowards(heat_, 0, kCooling * Time::Delta());
    flame->recipe.rate = kFullRate * heat_;
  }

  float heat_ = 0;
  float lean_ = 0;
};

void AddCamera(Object& rocket) {
  // Rows are built no less than ten units ahead, so the view must not reach much further.
  Object& object = NewObject("Camera").SetPosition({0, 2.8f, -30});
  Camera& camera = object.Add<Camera>();
  camera.field_of_view = 30;
  // Seen from z = -30, the clipping planes lie at z = -25 and z = 90, which takes in the planets
  // at z = 50.
  camera.near_plane = 5;
  camera.far_plane = 120;
  object.Add<minigames::CameraFit>();
  games::AddMusic(object, "music_space", false);

  FollowCamera& follow = object.Add<FollowCamera>();
  follow.target = rocket;
  follow.offset = {0, 0.28f, 0};

  BackgroundColors& colors = object.Add<BackgroundColors>();
  colors.backgroundColors = {Rgb(0x6CC8FA), Rgb(0x3F94EC), Rgb(0x3A5FD0), Rgb(0x2F3A9E),
                             Rgb(0x3B2585), Rgb(0x64257F), Rgb(0x1E2A6B), Rgb(0x134E6F),
                             Rgb(0x232066), Rgb(0x191548), Rgb(0x191548)};
  colors.timeForChange = 20;
  // Starts the camera on the list's first colour, whatever its own default is.
  camera.background = colors.backgroundColors.front();
}

void BuildBlast(Object& object) {
  ParticleRecipe smoke = art::EffectRecipe(art::Effect::kDust);
  smoke.burst = 16;
  smoke.spread = 180;
  object.AddChild("Smoke").SetLocalPosition(-0.6f * kUp).SetLocalScale(2.2f).Add<Particles>(smoke);
  object.AddChild("Stars").SetLocalScale(2.2f).Add<Particles>(art::EffectRecipe(art::Effect::kStars));
  object.Add<Speaker>(art::Sound("firework"), Speaker::kOnce);
}

void AddLook(ShipController& ship) {
  Object& model = ship.object().AddChild("Graphics").AddChild("Model");
  games::Buddy& pilot = AddRocketModel(model);

  ParticleRecipe fire = art::EffectRecipe(art::Effect::kFire);
  fire.direction = -kUp;
  fire.acceleration = {};
  fire.area = {0.3f, 0, 0.3f};
  fire.speed = {2, 4};
  fire.life = {0.3f, 0.5f};
  // No flame until the first tap: Flight overwrites this rate on each frame.
  fire.rate = 0;
  fire.size = {0.6f, 0.9f};
  Flight& flight = model.Add<Flight>();
  flight.flame = model.AddChild("Flame").SetLocalPosition(kUp * kNozzleY).Add<Particles>(fire);

  // Both handlers capture references, so what they touch must live as long as the ship can raise
  // its events. The flight and the model hang below the ship's own object.
  ship.boosted.Subscribe(flight, [&flight, &model, &pilot] {
    flight.Boost();
    games::Pop(model, 0.9f);
    pilot.object().Get<art::Figure>()->GetFace().mouth_open = 0.5f;
  });
  ship.stalled.Subscribe(pilot, [&model, &pilot] {
    games::Burst(art::Effect::kStars, pilot.Head(), 1.6f);
    TweenShake(model, 0.5f, {.strength = 0.2f});
    pilot.Oops();
  });
}

ShipController& AddRocket() {
  Object& object = NewObject("Rocket").SetTag(kPlayerTag);
  object.Add<CapsuleCollider>(0.23f, 1.4f, Vec3(0, 0.3f, 0)).surface = Surface::Slippery();
  Body& body = object.Add<Body>();
  body.use_gravity = false;
  body.smooth = true;
  body.linear_damping = 0.6f;
  body.lock_position.z = true;
  // Physics may not turn the body. The lean is applied to the model alone, so the collider stays
  // upright.
  body.lock_rotation = Axes::All();

  // A tap a second keeps it aloft, and it flies to where the child points.
  ShipController& ship = object.Add<ShipController>();
  ship.jumpForce = 135;
  ship.gravityForce = 3;
  ship.maxVelocity = 4.6f;
  ship.attractControl = true;
  ship.totalGas = 400;
  ship.heightToWin = kMoonHeight;
  ship.explosion = {"Blast", BuildBlast};
  ship.thrustle = art::Sound("thrust");
  ship.Coin = art::Sound("coin");
  ship.Bomb = art::Sound("bonk");
  ship.audioSource = object.Add<Speaker>();
  AddLook(ship);
  return ship;
}

void Build() {
  AddSky();
  ShipController& ship = AddRocket();
  AddCamera(ship.object());
  ship.shaft = NewObject("ObstacleCreator").Add<ObstacleCreator>();
  FurnishShaft(*ship.shaft);
  ship.gui = NewObject("GUIManager").Add<GUIManager>();
  ship.gui->ship = ship;
  AddScreens(*ship.gui);
}

}  // namespace

// The track listed here is the one AddCamera plays; change both names together.
SceneRecipe RocketScene() { return games::RecipeOf(Build, {.pets = {kPilot}, .sounds = {"music_space"}}); }

}  // namespace scenes::rocket
