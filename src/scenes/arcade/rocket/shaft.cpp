#include "art/props/props.h"
#include "art/sound/sounds.h"
#include "minigames/arcade/rocket/enemies.h"
#include "minigames/arcade/rocket/pick_ups.h"
#include "platform/animation/tween.h"
#include "platform/render/render.h"
#include "scenes/arcade/rocket/parts.h"
#include "scenes/games/dressing.h"

namespace scenes::rocket {

using namespace minigames::rocket;
using namespace platform;
using art::Effect;

namespace {

// Obstacles are smaller than they look and pick-ups larger. With the rocket's own radius, a row of obstacles
// is still too tight to slip through.
constexpr float kObstacleRadius = 0.3f, kPickUpRadius = 1, kBalloonRadius = 0.7f;
constexpr int kFirstGeneratedRow = 10;
constexpr char kRockName[] = "Asteroid";

void AddEyes(MeshBuilder& mesh, Vec3 between, float radius) {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 at = between + kRight * side * 1.1f * radius;
    mesh.Add(shapes::Sphere(radius, 10), kWhite, {.position = at});
    mesh.Add(shapes::Sphere(radius * 0.55f, 8), Rgb(0x33203A), {.position = at - kForward * radius * 0.6f});
  }
}

MeshRef Asteroid() {
  constexpr float kRadius = 0.52f;
  MeshBuilder rock;
  rock.Add(shapes::Sphere(kRadius, 12), HeightGradient(Rgb(0x76609F), -kRadius, Rgb(0xAB97D4), kRadius));
  for (const Vec3& way : {Vec3(-0.4f, 0.4f, -1), Vec3(0.7f, 0, -1), Vec3(-0.2f, -0.7f, -1)}) {
    const Vec3 at = Normalized(way);
    rock.Add(shapes::Ellipsoid({0.15f + 0.06f * way.y, 0.04f, 0.15f + 0.06f * way.y}, 8), Rgb(0x5E4B87),
             {.position = at * (kRadius - 0.025f), .euler = ToEuler(FromToRotation(kUp, at))});
  }
  return rock.Warp([](Vec3 at) { return at * (1 + 0.09f * std::sin(7 * at.x + 1) * std::cos(6 * at.y)); })
      .Build();
}

MeshRef Spiky() {
  MeshBuilder ball;
  ball.Add(shapes::Sphere(0.42f, 14), Rgb(0xFF5C6C));
  for (int i = 0; i < 9; ++i) {
    const Vec3 turn{0, 0, 40.0f * i};
    ball.Add(shapes::Cone(0.13f, 0.32f, 6), Rgb(0xFFB04A),
             {.position = Euler(turn) * kUp * 0.35f, .euler = turn});
  }
  AddEyes(ball, {0, 0.05f, -0.33f}, 0.14f);
  return ball.Build();
}

MeshRef Saucer() {
  MeshBuilder saucer;
  saucer.Add(shapes::Ellipsoid({0.75f, 0.2f, 0.6f}), Rgb(0xC3CEE2), {.position = {0, -0.1f, 0}});
  saucer.Add(shapes::Sphere(0.36f, 12), Rgb(0xC06CF2), {.position = {0, 0.14f, 0}});
  for (const float x : {-0.42f, 0.0f, 0.42f}) {
    saucer.Add(shapes::Sphere(0.08f, 6), Rgb(0xFFE566),
               {.position = {x, -0.1f, -0.58f + 0.25f * std::abs(x)}});
  }
  AddEyes(saucer, {0, 0.24f, -0.27f}, 0.12f);
  return saucer.Build();
}

MeshRef Whirl() {
  MeshBuilder whirl;
  whirl.Add(shapes::Sphere(0.34f, 12), Rgb(0x2A1B4D));
  for (int arm = 0; arm < 3; ++arm) {
    whirl.Add(shapes::Tube({{{0, 0.3f, 0}, 0.14f},
                            {{0.42f, 0.36f, 0}, 0.11f},
                            {{0.72f, 0, 0}, 0.07f},
                            {{0.7f, -0.45f, 0}, 0.03f}},
                           6, 3),
              Rgb(0xFF7AE0), {.euler = {0, 0, 120.0f * arm}});
  }
  return whirl.Build();
}

// A hatchling in half of its shell.
MeshRef Hatchling() {
  constexpr Color kSkin = Rgb(0x6CD24A);
  MeshBuilder baby;
  baby.Add(shapes::Ellipsoid({0.38f, 0.3f, 0.38f}, 12), Rgb(0xFFF6E0), {.position = {0, -0.26f, 0}});
  baby.Add(shapes::Sphere(0.32f, 12), kSkin, {.position = {0, 0.16f, 0}});
  baby.Add(shapes::Ellipsoid({0.24f, 0.14f, 0.2f}, 10), kSkin, {.position = {0, 0.06f, -0.22f}});
  for (const float pitch : {0.0f, 40.0f, 80.0f}) {
    baby.Add(shapes::Cone(0.09f, 0.18f, 6), Rgb(0xFF9A2E),
             {.position = Vec3(0, 0.16f, 0) + Euler(pitch, 0, 0) * kUp * 0.28f, .euler = {pitch, 0, 0}});
  }
  AddEyes(baby, {0, 0.27f, -0.22f}, 0.12f);
  return baby.Build();
}

Object& AddObstacle(Object& object, const MeshRef& mesh) {
  object.Add<SphereCollider>(kObstacleRadius);
  return AddMesh(object, "Look", mesh).object();
}

void Swing(BasicEnemy& enemy, Vec3 direction, float speed) {
  enemy.checkTime = 0.3f;
  enemy.moveTime = 2;
  enemy.direction = direction;
  enemy.velocity = speed;
  enemy.startDistance = 14;
}

Template Rock() {
  return {kRockName, [mesh = Asteroid()](Object& object) {
            const Vec3 at = object.Position();
            AddObstacle(object, mesh).SetLocalRotation(Euler(0, 0, 67 * at.x + 131 * at.y));
          }};
}

Template Swinger(std::string name, MeshRef mesh, Vec3 direction, float speed) {
  return {std::move(name), [=](Object& object) {
            AddObstacle(object, mesh);
            Swing(object.Add<BasicEnemy>(), direction, speed);
          }};
}

Template Whirlpool() {
  return {
      "Whirl", [mesh = Whirl()](Object& object) {
        TweenSpin(AddObstacle(object, mesh), kForward, 360, 2).Easing(Ease::kLinear).Loops(Tween::kForever);
        GravityEnemy& whirl = object.Add<GravityEnemy>();
        Swing(whirl, kUp, 0.2f);
        whirl.attractForce = 60;
        whirl.attractRange = 3;
      }};
}

class PopsWhenTouched : public Component, public ContactListener {
  void OnTriggerEnter(Collider& other) override {
    if (other.object().Tag() != kPlayerTag) return;
    games::Burst(Effect::kConfetti, object().Position(), 0.9f);
    games::PlaySound("pop", Rng().Range(0.9f, 1.3f));
    object().Destroy();
  }
};

// Stands where an obstacle would, and does no harm.
Template Balloon(Color color) {
  MeshBuilder balloon;
  balloon.Add(shapes::Ellipsoid({0.36f, 0.43f, 0.36f}, 12), color)
      .Add(shapes::Cone(0.09f, 0.14f, 6), color, {.position = -0.52f * kUp})
      .Add(shapes::Tube({{{0, -0.5f, 0}, 0.018f}, {{0.07f, -0.8f, 0}, 0.018f}, {{-0.03f, -1.15f, 0}, 0.018f}},
                        4, 2),
           kWhite);
  return {"Balloon", [mesh = balloon.Build()](Object& object) {
            object.Add<SphereCollider>(kBalloonRadius).trigger = true;
            object.Add<PopsWhenTouched>();
            Object& look = AddMesh(object, "Look", mesh, {.gloss = 0.7f}).object();
            TweenSpin(look.SetLocalRotation(Euler(0, 0, -8)), kForward, 16, Rng().Range(1.0f, 1.6f))
                .Easing(Ease::kInOutSine)
                .Loops(Tween::kForever, Tween::Loop::kBackAndForth);
          }};
}

// Every row draws one of the unlocked kinds, all equally likely. With nothing but dangers to draw from, a
// small child would crash every few seconds; so each danger brings balloons along, which thin it out.
void AddObstacleKinds(ObstacleCreator& shaft) {
  constexpr int kBuriedRow = -20;
  const struct {
    int row;
    Template danger;
    int balloons;
  } arrivals[] = {{kBuriedRow, Rock(), 7},
                  {100, Swinger("Spiky", Spiky(), kRight, 1), 4},
                  {200, Swinger("Saucer", Saucer(), {0.6f, 0.8f, 0}, 1.2f), 3},
                  {300, Whirlpool(), 2}};
  const Template balloons[] = {Balloon(Rgb(0xFF9EC6)), Balloon(Rgb(0x5FE0C8)), Balloon(Rgb(0xFFA94D)),
                               Balloon(Rgb(0xB4EC5A))};
  shaft.rowIndexesForNewEnemies.clear();
  for (const auto& arrival : arrivals) {
    shaft.obstacles.push_back(arrival.danger);
    for (int i = 0; i < arrival.balloons; ++i) shaft.obstacles.push_back(balloons[i % std::size(balloons)]);
    shaft.rowIndexesForNewEnemies.resize(shaft.obstacles.size(), arrival.row);
  }
  // Kinds are unlocked by laying their row. This one, out of sight, has balloons ready from the start.
  shaft.SpawnRow(kBuriedRow);
  // The crowd comes only near the moon.
  shaft.rowIndexToSpawnNewEnemies = 400;
  shaft.rowIndexToSpawnEnemies = 480;
}

template <class T>
T& AddPickUp(Object& object, Effect effect) {
  object.SetTag(kPickUpTag).Add<SphereCollider>(kPickUpRadius).trigger = true;
  T& pick_up = object.Add<T>();
  pick_up.particle = {"Burst", [effect](Object& burst) {
                        burst.SetLocalScale(1.5f).Add<Particles>(art::EffectRecipe(effect));
                      }};
  return pick_up;
}

void AddFacingSprite(Object& object, TextureRef texture, float size) {
  object.Add<SpriteView>(std::move(texture), Vec2(size)).faces_camera = true;
}

std::vector<Template> PickUps() {
  return {{"Coin",
           [](Object& object) {
             AddPickUp<CoinPowerUp>(object, Effect::kSparkles).totalCoins = 1;
             art::AddProp(object, art::Prop::kCoin, {}, 1);
           }},
          {"Astronaut",
           [mesh = Hatchling()](Object& object) {
             AstronautPowerUp& astronaut = AddPickUp<AstronautPowerUp>(object, Effect::kHearts);
             astronaut.totalCoins = 3;
             astronaut.sounds = {art::Sound("giggle"), art::Sound("whee"), art::Sound("hello")};
             AddMesh(object, "Hatchling", mesh).object().SetLocalScale(1.2f);
             AddFacingSprite(object, Texture::FromAsset("effects/bubble.svg", 128), 1.9f);
           }},
          {"Gas", [](Object& object) {
             AddPickUp<GasPowerUp>(object, Effect::kStars).totalGas = 200;
             // The picture of the HUD's bar, so that a child sees what it fills.
             AddFacingSprite(object, Texture::FromAsset("icons/fuel.svg", 128), 1.3f);
           }}};
}

// It is springy and does no harm, so that a first tap in the wrong direction does not end the run. The tag is
// on the body alone, where the magnet does not look.
void AddGround() {
  Object& ground = NewObject("Ground").SetTag(kPickUpTag).SetPosition({0, -6, 0});
  ground.Add<Body>().SetKinematic(true);
  ground.AddChild("Turf").Add<BoxCollider>(Vec3(200, 10, 10)).surface = {.friction = 0, .bounce = 0.5f};
}

}  // namespace

void FurnishShaft(ObstacleCreator& shaft) {
  shaft.powerUps = PickUps();
  shaft.powerUpsProbabilities = {0.6f, 0.14f, 0.14f};
  AddObstacleKinds(shaft);
  AddGround();
  for (int row = -1; row < kFirstGeneratedRow; ++row) shaft.SpawnLateral(row);
  // The first rows can be seen from the pad, and are kept free of rocks while the child finds out how to fly.
  shaft.SpawnBlock(kFirstGeneratedRow);
  for (Object* placed : shaft.object().Children()) {
    if (placed->Name() == kRockName && std::abs(placed->Position().x) < shaft.wallPosition) placed->Destroy();
  }
  // Enough for the cheapest upgrade, straight above the pad.
  for (const float y : {4.0f, 6.0f, 8.0f}) Instantiate(shaft.powerUps.front(), kUp * y);
}

}  // namespace scenes::rocket
