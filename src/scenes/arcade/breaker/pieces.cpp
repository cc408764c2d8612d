/*
 * Makes all that the ball can meet inside the walls: the heart of blocks with their drops, the
 * floats, the paddle, and the ball itself. Each piece is an object given a look, a springy
 * collider and the game's own components, with handlers that add bursts, sounds and the hero's
 * reactions. The layout's letters decide what a block shows and drops. Everything stands at
 * kPlayHeight, the plane to which a ball is locked, so a piece at another height could be missed.
 */
#include <array>

#include "art/props/props.h"
#include "art/sound/sounds.h"
#include "minigames/arcade/breaker/effects.h"
#include "minigames/arcade/breaker/game_break_manager.h"
#include "minigames/arcade/breaker/power_ups.h"
#include "minigames/common/hand_hint.h"
#include "minigames/common/hud.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "scenes/arcade/breaker/board.h"
#include "scenes/arcade/melon.h"
#include "scenes/games/dressing.h"

namespace scenes::breaker {

using namespace minigames::breaker;
using namespace platform;
using art::Effect;
using games::Burst;

namespace {

constexpr float kBallRadius = 1.9f;
constexpr float kPaddleHalfWidth = 8.5f, kPaddleArch = 4.2f, kPaddleThickness = 2.6f;
constexpr Vec3 kBlockSize{6.4f, 3, 6.7f};
constexpr Vec2 kBlockSpacing{6.55f, 7};
constexpr float kFirstRowZ = 39;
constexpr float kWoggleSeconds = 0.3f;

// A heart. '#' pays a coin and 'v' also flies off; the others drop a wider paddle, slow motion or a ball.
constexpr std::array<std::string_view, 6> kLayout = {" #B B# ", "##W#S##", "#S#B#W#",
                                                     " #W#B# ", "  vBv  ", "   W   "};
// One colour for each row of kLayout, looked up by the same index, so a new row needs a new
// colour.
constexpr std::array kRowColors = {Rgb(0xFF5C6C), Rgb(0xFF9A2E), Rgb(0xFFD232),
                                   Rgb(0x6CD24A), Rgb(0x3FB4F7), Rgb(0xB07CF7)};

// The null result also marks a block without a power-up: it gets no picture, and DropOf gives it
// glitter instead.
const char* PictureOf(char kind) {
  return kind == 'W' ? "power_grow" : kind == 'S' ? "power_slow" : kind == 'B' ? "power_ball" : nullptr;
}

void AddShadow(Object& object, Vec2 radii) {
  // As far down as the object is up, so the shadow of a piece at kPlayHeight lies at height 0.
  object.AddChild("Shadow").SetLocalPosition({0.5f, -kPlayHeight, -0.8f}).Add<BlobShadow>(radii);
}

// Calls `react` for each ball that meets its object.
class OnHit : public Component, public ContactListener {
 public:
  explicit OnHit(std::function<void()> react) : react_(std::move(react)) {}

 private:
  void OnContactBegin(const Contact&) override { react_(); }

  std::function<void()> react_;
};

// Rolls the ball's picture along.
class Roll : public Component {
  void OnFrame() override {
    constexpr float kDegreesPerUnit = 16;
    const Vec3 step = object().GetInParents<Body>()->Velocity() * Time::Delta();
    // A ball at rest has no direction to roll in, and normalizing the zero cross product below
    // would fail.
    if (IsZero(step)) return;
    // The axis lies flat and across the way of travel: moving along +z turns the ball about +x. A
    // step of half a unit turns it 8 degrees. The turn goes in front of the old rotation because
    // it is about the world's axes, and normalizing stops small errors from piling up.
    const Quat turn = AngleAxis(glm::length(step) * kDegreesPerUnit, Normalized(glm::cross(kUp, step)));
    object().SetRotation(glm::normalize(turn * object().Rotation()));
  }
};

// Used both for the first ball and as the template for extra ones, so a change here reaches both.
void BuildBall(Object& object) {
  object.Add<SphereCollider>(kBallRadius).surface = Surface::Springy();
  Body& body = object.Add<Body>();
  body.use_gravity = false;
  body.smooth = true;
  // Holds the ball in the plane of play. The body's rotation is locked too, so the shadow child
  // keeps its place, and Roll turns the picture alone.
  body.lock_position.y = true;
  body.lock_rotation = Axes::All();
  body.max_escape_speed = 60;
  art::AddProp(object, art::Prop::kBall, {}, 2.2f * kBallRadius).Add<Roll>();
  AddShadow(object, Vec2(1.4f * kBallRadius));
  object.Add<Particles>(ParticleRecipe{.rate = 30,
                                       .loops = true,
                                       .life = 0.35f,
                                       .speed = 0,
                                       .size = 3.4f,
                                       .end_size = 0.2f,
                                       .colors = {Rgb(0xFF9A2E, 0.6f)}});
  object.Add<Ball>().lost.Subscribe(object, [&object] {
    Burst(Effect::kSplash, object.Position(), 7);
    games::PlaySound("splash");
  });
}

// Any kind but 'B' and 'S' becomes the wider paddle, so a new letter needs its own branch here as
// well as in PictureOf. The growth is along x alone.
PowerUpBase& AddPower(Object& object, char kind) {
  if (kind == 'B') {
    ExtraBall& extra = object.Add<ExtraBall>();
    extra.BallTemplate = {"Ball", BuildBall};
    return extra;
  }
  if (kind == 'S') {
    ChangeSpeed& slow = object.Add<ChangeSpeed>();
    slow.EffectLength = 6;
    return slow;
  }
  ChangeSize& grow = object.Add<ChangeSize>();
  grow.SizeIncrease = {0.2f, 0, 0};
  return grow;
}

void BuildPowerUp(Object& object, char kind, Handle<games::Buddy> hero) {
  constexpr float kRadius = 3.6f;
  // It reaches well ahead, so that an extra ball appears in front of the paddle and not inside it.
  object.Add<BoxCollider>(Vec3(2 * kRadius, 4, kRadius), Vec3(0, 0, -kRadius / 2)).trigger = true;
  // Kinematic, so hits and gravity do not push it about.
  object.Add<Body>().SetKinematic(true);
  object.Add<Speaker>();
  Object& look = object.AddChild("Bubble").SetLocalPosition(2.0f * kUp);
  const std::pair<TextureRef, float> layers[] = {{Texture::FromAsset("effects/dot.svg", 128), 2.1f},
                                                 {games::Drawing(PictureOf(kind), 128), 1.5f}};
  // Both sprites share one place and skip the depth test, so their order alone puts the picture,
  // 2, over the bubble, 1.
  for (int order = 1; const auto& [texture, size] : layers) {
    SpriteView& sprite = look.Add<SpriteView>(texture, Vec2(size * kRadius));
    sprite.faces_camera = true;
    sprite.material.depth_test = false;
    sprite.material.order = order++;
  }
  TweenScale(look, Vec3(1.15f), 0.35f).Loops(Tween::kForever, Tween::Loop::kBackAndForth);

  PowerUpBase& power = AddPower(object, kind);
  power.DropSpeed = 14;
  power.Sound = art::Sound(kind == 'S' ? "magic" : "power_up");
  power.caught.Subscribe(object, [&object, hero] {
    Burst(Effect::kSparkles, object.Position(), 7);
    hero->Hop();
  });
}

// Letters with a picture drop a power-up to catch; the rest leave a shower of sparkles.
Template DropOf(char kind, games::Buddy& hero) {
  if (PictureOf(kind)) {
    return {"PowerUp",
            [kind, hero = Handle<games::Buddy>(hero)](Object& object) { BuildPowerUp(object, kind, hero); }};
  }
  return {"Glitter", [](Object& object) {
            object.SetLocalScale(5).Add<Particles>(art::EffectRecipe(Effect::kSparkles));
            object.Add<partical_destory>(1.5f);
          }};
}

StateGraphRef BlockGraph() {
  // Squashes and stretches the block in turn and ends at 0.8, not at full size. The last key
  // shares kWoggleSeconds with the clip's length, so the two end together.
  const Track<Vec3> scale = {{0, Vec3(1)},
                             {0.07f, {1.25f, 1, 0.75f}},
                             {0.15f, {0.85f, 1.3f, 1.2f}},
                             {0.23f, {1.15f, 1, 0.9f}},
                             {kWoggleSeconds, Vec3(0.8f)}};
  StateGraph graph;
  graph.State("Still");
  graph.State("Woggle", Share({.name = "Woggle", .length = kWoggleSeconds, .bones = {{.scale = scale}}}));
  return Share(std::move(graph));
}

void Shatter(Vec3 position, Color color) {
  ParticleRecipe crumbs = art::EffectRecipe(Effect::kStars);
  // The block's colour is listed twice so that it outweighs the white.
  crumbs.colors = {color, color, kWhite};
  PlayEffect(crumbs, position + 2.0f * kUp, 6);
  games::PlaySound("pop");
}

void AddBlock(Object& object, char kind, Color color, Object& canvas, games::Buddy& hero) {
  // One pale mesh serves all the blocks, and each block's material tints it with the colour of its
  // row.
  static const MeshRef mesh =
      MeshBuilder()
          .Add(shapes::RoundedBox(kBlockSize, 0.9f), HeightGradient(kWhite.Shaded(0.7f), -1.5f, kWhite, 1.2f))
          .Add(shapes::Capsule({-2, 0, 0}, {-0.6f, 0, 0}, 0.3f, 0.22f, 6), kWhite.Shaded(2.5f),
               {.position = {0, 1.4f, 2.2f}})
          .Build();
  object.Add<MeshView>(mesh, Material{.color = color, .gloss = 0.4f});
  object.Add<BoxCollider>(kBlockSize).surface = Surface::Springy();
  AddShadow(object, {4.2f, 4.2f});
  if (const char* picture = PictureOf(kind)) {
    object.AddChild("Picture")
        .SetLocalPose({0, kBlockSize.y / 2 + 0.25f, 0}, Euler(90, 0, 0), Vec3(1))
        .Add<SpriteView>(games::Drawing(picture, 128), Vec2(5.4f, 6.1f));
  }
  object.Add<Speaker>();
  object.Add<PlaySoundOnHit_Pitch>().Sound = art::Sound("brick");
  object.Add<DropPowerUpOnHit>().effect_obj = DropOf(kind, hero);

  Block& block = object.Add<Block>();
  block.FallDown = kind == 'v';
  // The coin label is looked up when points are scored, not here, because the scene builds the
  // pieces before the screens that supply that label.
  block.scored.Subscribe(canvas, [&object, &canvas](int points) {
    const Vec2 pixel = minigames::ScreenPoint(object);
    minigames::FloatText(canvas, pixel, fmt::format("+{}", points));
    minigames::FlyToCounter(*GameBreakManager::instance->label_coin, pixel);
  });
  block.broke.Subscribe(object, [&object, color] {
    // Takes away the shadow and the picture at once. The block's own object is not destroyed here,
    // so its position can still place the crumbs.
    object.DestroyChildren();
    Shatter(object.Position(), color);
  });
}

void AddBlocks(Object& canvas, games::Buddy& hero) {
  const StateGraphRef graph = BlockGraph();
  for (int row = 0; row < std::ssize(kLayout); ++row) {
    // The whole division puts column 3 of 7 at x 0 and column 0 at -19.65, whose outer edge at
    // -22.85 is still inside the wall. A row of even length would sit half a block to the left.
    const int columns = kLayout[row].size();
    for (int column = 0; column < columns; ++column) {
      if (kLayout[row][column] == ' ') continue;
      Object& block = NewObject("Block").SetPosition(
          {(column - columns / 2) * kBlockSpacing.x, kPlayHeight, kFirstRowZ - row * kBlockSpacing.y});
      block.Add<Animator>(graph);
      AddBlock(block, kLayout[row][column], kRowColors[row], canvas, hero);
    }
  }
}

// A row of floats behind the paddle forgives the first miss at each place: a float sends one ball back, and
// pops.
void AddFloats() {
  constexpr int kCount = 4;
  // Four floats of 11.75 span the board from wall to wall, centred at about -17.6, -5.9, 5.9 and
  // 17.6, so no ball slips between their colliders.
  constexpr float kLength = 2 * kHalfWidth / kCount, kRadius = 1.3f;
  MeshBuilder shape;
  for (int bead = 0; bead < 4; ++bead) {
    // The beads overlap, being 3.1 long and 2.7 apart, and end about 0.2 short of each end of the
    // collider, which leaves a small gap to the eye between floats.
    shape.Add(shapes::Ellipsoid({kLength / 7.6f, kRadius, kRadius}, 12), bead % 2 ? kWhite : Rgb(0xFF7A3D),
              {.position = {(bead - 1.5f) * kLength / 4.3f, 0, 0}});
  }
  const MeshRef mesh = shape.Build();
  for (int i = 0; i < kCount; ++i) {
    Object& object =
        NewObject("Float").SetPosition({(i + 0.5f) * kLength - kHalfWidth, kPlayHeight, kPaddleZ - 3.4f});
    object.Add<MeshView>(mesh, Material{.gloss = 0.5f});
    object.Add<BoxCollider>(Vec3(kLength, 8, 2 * kRadius)).surface = Surface::Springy();
    object.Add<OnHit>([&object] {
      // Comes before Destroy because it needs the float's position.
      Shatter(object.Position(), Rgb(0xFF7A3D));
      object.Destroy();
    });
  }
}

// A slice of watermelon, whose arch lets the player aim.
Paddle& AddPaddle(games::Buddy& hero) {
  Object& object = NewObject("Paddle").SetPosition({0, kPlayHeight, kPaddleZ});
  Object& slice =
      AddMesh(object, "Melon", Mesh::Make(MelonSlice(kPaddleHalfWidth, kPaddleArch, kPaddleThickness)),
              {.gloss = 0.3f})
          .object()
          .SetLocalRotation(Euler(90, 0, 0));
  AddShadow(object, {kPaddleHalfWidth * 1.2f, 3});

  // The collider is flatter than the slice, so that its ends still send the ball up the board.
  constexpr float kShoulder = 0.45f * kPaddleArch, kTall = 8;
  std::vector<Vec3> hull;
  for (const float y : {-kTall, kTall}) {
    for (int i = -4; i <= 4; ++i) {
      const float x = kPaddleHalfWidth * i / 4;
      // A parabola from the full arch in the middle to 45% of it at the ends: z is 4.2 at the
      // centre, 3.62 halfway out and 1.89 at the tip. The curve bulges outward throughout, so each
      // of its points shapes the hull.
      hull.emplace_back(x, y, Lerp(kPaddleArch, kShoulder, i * i / 16.0f));
      // The straight back edge. With the top and bottom at 8 above and below the plane of play, a
      // ball meets the sides and not a rim.
      hull.emplace_back(x, y, 0);
    }
  }
  object.Add<MeshCollider>(std::move(hull)).surface = Surface::Springy();

  ParticleRecipe juice = art::EffectRecipe(Effect::kSplash);
  juice.colors = {Rgb(0xFF5468), Rgb(0xFF9AA6)};
  juice.area = {kPaddleHalfWidth, 0, 0};
  juice.direction = {0, 1, 1};
  juice.speed = {10, 20};
  juice.size = {0.6f, 1.2f};
  object.Add<Particles>(juice, false);
  object.Add<EmitParticlesOnHit>().NumberOfParticles = 14;
  object.Add<Speaker>();
  object.Add<PlaySoundOnHit_Simple>().Sound = art::Sound("boing");
  object.Add<OnHit>([&slice, &hero] {
    // The pop scales the slice, a child, so the collider on the paddle itself keeps its size.
    games::Pop(slice, 0.8f);
    hero.Nod();
  });
  return object.Add<Paddle>();
}

}  // namespace

Paddle& AddPieces(Object& canvas, games::Buddy& hero) {
  AddBlocks(canvas, hero);
  AddFloats();
  // Starts at z -17.5, clear of the paddle's arch by 0.4, so the two do not touch before play
  // begins.
  BuildBall(NewObject("Ball").SetPosition({0, kPlayHeight, kPaddleZ + kPaddleArch + kBallRadius + 0.4f}));
  return AddPaddle(hero);
}

}  // namespace scenes::breaker
