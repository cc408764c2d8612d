/*
 * Creates the player's vehicle and the wreck that takes its place on the screen after a crash.
 * Both are built on one car template, which differs in the posture script of the driver and in
 * whether the wheels turn. AddDriver puts the rolling car under an object that holds the collider,
 * the body and the player component, and hands that component the wreck as its death effect.
 */
#include "art/creature/acting.h"
#include "art/creature/figure.h"
#include "art/sound/sounds.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "scenes/arcade/toy_car.h"
#include "scenes/arcade/zigzag/parts.h"
#include "scenes/games/dressing.h"

namespace scenes::zigzag {

using namespace platform;

using namespace art;

namespace {

constexpr float kCarScale = 0.47f;
constexpr float kDriverHeight = 4.3f;  // in the car's units

// The clip lasts one second, so each sine must fit whole cycles into it: one for the sway, two for
// the bounce. Otherwise the loop would jump at its seam.
Posture AtTheWheel(float seconds) {
  const float beat = std::sin(2 * kPi * seconds);
  return {.squash = 0.03f * std::sin(4 * kPi * seconds),
          .sit = 0.6f,
          .sway = 4 * beat,
          .head_roll = 6 * beat,
          .jaw = 0.45f,
          .smile = 1,
          .left_arm = {45, 0},
          .right_arm = {45, 0},
          .tail_yaw = 25 * beat,
          .tail_lift = 45};
}

// Lean and sway run a quarter cycle apart, so the body reels in a circle: lean 7 and sway 0 at the
// start, lean 0 and sway 10 after 0.25 seconds.
Posture Dizzy(float seconds) {
  const float angle = 2 * kPi * seconds;
  return {.sit = 0.6f,
          .lean = 7 * std::cos(angle),
          .sway = 10 * std::sin(angle),
          .head_roll = 16 * std::sin(angle),
          .jaw = 0.4f,
          .brows = 1,
          .gaze = {20 * std::sin(2 * angle), 20 * std::cos(2 * angle)},
          .left_arm = {40, 50},
          .right_arm = {40, 50},
          .tail_lift = 45};
}

// Both the driver and the wreck are this car.
Template Car(const Script& acting, bool rolling) {
  // The template keeps a reference to this look, so the look must outlive it. The clip and the
  // meshes are made once and shared by the cars it builds.
  const Look& look = FindLook(kDriverLook, Quality::kPet);
  const AnimationRef clip = ScriptedClip(look, {.name = "Driving", .loops = true}, 1, acting);
  return {"Car", [&look, clip, rolling, body = CarBody(Rgb(0xFA5047), 2), wheel = CarWheel(2)](Object& car) {
            car.SetLocalScale(kCarScale).Add<MeshView>(body, Material{.gloss = 0.6f});
            for (const Vec3& axle : kCarAxles) {
              Object& tyre = AddMesh(car, "Wheel", wheel).object().SetLocalPosition(axle);
              // A wheel's scaled radius is 0.58 * 0.47 = 0.27, so a turn in 0.6 seconds covers
              // 1.71 units, or about 2.85 a second. That matches the speed of 2.8 set in
              // AddDriver; change them together.
              if (rolling) TweenSpin(tyre, kRight, 360, 0.6f).Easing(Ease::kLinear).Loops(Tween::kForever);
            }
            AddMesh(car, "SteeringWheel",
                    MeshBuilder()
                        .Add(shapes::Torus(0.42f, 0.1f, 14, 6), Rgb(0x4B4260),
                             {.position = {0, 1.95f, 1.05f}, .euler = {-55, 0, 0}})
                        .Build());
            Object& driver = car.AddChild("Driver").SetLocalPosition({0, 0.45f, -0.1f});
            AddFigure(driver.SetLocalScale(kDriverHeight / RigOf(look).height), look, {.blob_shadow = false});
            driver.Add<Animator>(clip).unscaled_time = true;
          }};
}

// The car hops off the edge and spins round to face the player, with stars about its driver's head.
Template Wreck() {
  return {"Wreck", [car = Car(Dizzy, false)](Object& wreck) {
            constexpr float kSeconds = 0.8f, kTowardsCamera = 225;
            wreck.SetTag("GameTag1");
            // The hop moves this child while the slide and the spin move the root, so the tweens
            // don't fight over one position.
            Object& seat = wreck.AddChild("Seat");
            Instantiate(car, seat);
            seat.Add<BlobShadow>(Vec2(0.7f, 1));
            const Vec3 rest = Flat(wreck.ToWorld(0.9f * kForward)) + kMeadowLevel * kUp;
            TweenPosition(wreck, rest, kSeconds);
            // Ends at a yaw of 225 whatever the heading was: from 90 it turns by 495 degrees to
            // 585, which is 225 after a full turn.
            TweenSpin(wreck, kUp, 360 + kTowardsCamera - ToEuler(wreck.Rotation()).y, kSeconds);
            TweenLocalPosition(seat, 0.9f * kUp, 0.25f).Loops(2, Tween::Loop::kBackAndForth);

            ParticleRecipe stars = EffectRecipe(Effect::kStars);
            stars.loops = true;
            stars.duration = 0.7f;
            seat.AddChild("Stars").SetLocalPosition(2.0f * kUp).SetLocalScale(0.55f).Add<Particles>(stars);
            games::Burst(Effect::kDust, rest, 1.3f);
            games::PlaySound("boing");
            games::PlaySound("dizzy");
          }};
}

}  // namespace

QelvPlayer& AddDriver() {
  Object& vehicle = NewObject("Vehicle").SetTag("Player");
  Instantiate(Car(AtTheWheel, true), vehicle);
  vehicle.Add<BlobShadow>(Vec2(0.7f, 1.05f));
  vehicle.Add<SphereCollider>(0.55f);
  vehicle.Add<Body>().SetKinematic(true);

  ParticleRecipe puffs = EffectRecipe(Effect::kSmoke);
  puffs.rate = 12;
  puffs.life = {0.4f, 0.7f};
  vehicle.AddChild("Exhaust").SetLocalPosition({0, 0.2f, -0.9f}).SetLocalScale(0.3f).Add<Particles>(puffs);

  QelvPlayer& player = vehicle.Add<QelvPlayer>();
  player.speed = 2.8f;
  player.turnSpeed = 20;
  player.soundTurn = {Sound("skid"), Sound("swish")};
  player.deathEffect = Wreck();
  return player;
}

}  // namespace scenes::zigzag
