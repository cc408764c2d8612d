/*
 * Makes the meadow and the opening stretch of road at once, and the templates for the straights,
 * corners, pick-ups and plants that the game lays later. AddTrack hands all of them to the
 * controller and its road. Whatever is laid gets its visible parts through AddLook, which also
 * sets how far behind it is removed. Road pieces share a layer, by which the scene tells whether
 * the car is still on the road.
 */
#include "art/creature/figure.h"
#include "art/creature/motion.h"
#include "art/props/props.h"
#include "art/sound/sounds.h"
#include "minigames/arcade/zigzag/qelv_block.h"
#include "minigames/arcade/zigzag/small_parts.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "scenes/arcade/zigzag/parts.h"
#include "scenes/games/dressing.h"

namespace scenes::zigzag {

using namespace platform;

using namespace art;
using namespace minigames::zigzag;
using games::AddShadedPlant;

namespace {

constexpr float kPiece = 2;
constexpr Color kPaving = Rgb(0x8E93C4), kBank = Rgb(0xE58F52), kPaint = Rgb(0xFFFDF2);

// Tips a shape drawn upright in x and y onto the ground, so that its top points to +z before the
// yaw is applied.
Placement Lying(Vec3 position, float yaw = 0) { return {.position = position, .euler = {90, yaw, 0}}; }

MeshBuilder Slab(Color top) {
  MeshBuilder mesh;
  mesh.Add(shapes::Plane(Vec2(kPiece)), top);
  // Four banks close the sides from the paving at 0 down to the meadow at -0.4. Each quad is
  // centred at -0.2, so its gradient runs from -0.2 to 0.2 in its own height.
  for (int yaw = 0; yaw < 360; yaw += 90) {
    mesh.Add(shapes::Quad({kPiece, -kMeadowLevel}), HeightGradient(kBank.Shaded(0.8f), -0.2f, kBank, 0.2f),
             {.position = Euler(0, yaw, 0) * Vec3(0, kMeadowLevel / 2, -kPiece / 2), .euler = {0, yaw, 0}});
  }
  return mesh;
}

// Red and white stones along the edge that lies `yaw` round from +z.
void AddKerb(MeshBuilder& mesh, float yaw) {
  for (const float along : {-0.5f, 0.5f}) {
    const Quat turn = Euler(0, yaw, 0);
    // The colour test keeps facing kerbs in step. At yaw 90 the stone at along -0.5 lands at z
    // 0.5, and at yaw 270 the one at 0.5 does, so both of these are red.
    mesh.Add(
        shapes::Capsule(turn * Vec3(along - 0.4f, 0, 1), turn * Vec3(along + 0.4f, 0, 1), 0.11f, 0.11f, 6),
        (along < 0) == (yaw < 180) ? Rgb(0xFA6057) : kPaint);
  }
}

MeshRef StraightMesh() {
  MeshBuilder mesh = Slab(kPaving);
  AddKerb(mesh, 90);
  AddKerb(mesh, 270);
  // Each dash is 0.5 long, which leaves gaps of 0.5 within a piece and across the joint to the
  // next. The lift of 0.01 keeps the paint from flickering against the paving.
  for (const float z : {-0.5f, 0.5f})
    mesh.Add(shapes::Plane({0.13f, 0.5f}), kPaint, {.position = {0, 0.01f, z}});
  return mesh.Build();
}

// Its arrow points `onward` degrees round from +z.
MeshRef CornerMesh(float onward) {
  // Kerbs close the +z and -x sides, so the road runs through the open -z and +x sides.
  MeshBuilder mesh = Slab(Rgb(0xFFA52E));
  AddKerb(mesh, 0);
  AddKerb(mesh, 270);
  const std::vector<Vec2> arrow{{0, 0.75f},       {0.62f, 0.05f},  {0.25f, 0.05f}, {0.25f, -0.65f},
                                {-0.25f, -0.65f}, {-0.25f, 0.05f}, {-0.62f, 0.05f}};
  return mesh.Add(shapes::Extrusion(arrow, 0.04f), kPaint, Lying({}, onward)).Build();
}

MeshRef StartMesh() {
  MeshBuilder mesh;
  // The pieces trail back from the origin, at z 0, -2, -4 and -6, so the mesh reaches from 1 to
  // -7.
  for (int piece = 0; piece < 4; ++piece)
    mesh.Append(StraightMesh()->Data(), Placement{.position = -kPiece * piece * kForward});
  // A row has five squares, an odd number, so plain alternation also shifts the colours between
  // the two rows: square 0 is dark and square 5, right behind it in the next row, is white.
  for (int square = 0; square < 10; ++square) {
    mesh.Add(shapes::Plane(Vec2(0.36f)), square % 2 ? kPaint : Rgb(0x4B4260),
             {.position = {0.36f * (square % 5 - 2), 0.02f, -2.6f + 0.36f * (square / 5)}});
  }
  return mesh.Build();
}

// The child that holds a thing's look. It springs up when the thing is laid in sight of the player, and the
// whole goes once it has been left behind.
Object& AddLook(Object& thing) {
  thing.Add<QelvRemoveAfterDistance>().distance = 14;
  Object& look = thing.AddChild("Look");
  // The child is scaled and not the thing itself, so a collider on the thing has its full size
  // from the start. With time stopped or no main camera the look appears at full size, without the
  // spring.
  if (Time::Scale() > 0 && Camera::Main())
    TweenScale(look.SetLocalScale(0.05f), Vec3(1), 0.4f).Easing(Ease::kOutBack).Unscaled();
  return look;
}

Object& Pave(Object& piece, MeshRef mesh, float length = kPiece) {
  // The collider is pushed back to cover a long piece that starts at its origin: for a length of 8
  // the centre is at z -3, which spans -7 to 1. A length of 2 leaves it centred.
  piece.SetLayer(kRoadLayer)
      .Add<BoxCollider>(Vec3(kPiece, 1, length), (kPiece - length) / 2 * kForward)
      .trigger = true;
  Object& look = AddLook(piece);
  look.Add<MeshView>(std::move(mesh), Material{.rim = 0});
  return look;
}

void Sow(Object& parent, Plant plant, Vec3 position, float height) {
  // Heights vary by 15 percent either way, so 0.7 gives 0.595 to 0.805.
  AddShadedPlant(parent, plant, position, height * Rng().Range(0.85f, 1.15f), Rng().Range(0, kPlantVariants));
}

void AddOnlooker(Object& parent, Vec3 position) {
  constexpr float kLength = 2.3f, kTowardsCamera = 225;
  const Look& look = FindLook(Rng().Pick(kOnlookerLooks));
  Object& onlooker =
      parent.AddChild("Onlooker").SetLocalPosition(position).SetLocalScale(kLength / RigOf(look).length);
  // This sets the world rotation, so the onlooker faces the camera, within 40 degrees, whichever
  // way its road piece is turned.
  onlooker.SetRotation(Euler(0, kTowardsCamera + Rng().Range(-40.0f, 40.0f), 0));
  AddFigure(onlooker, look, {.skin = Rng().Range(0, 6)});
  onlooker.Add<Animator>(MotionClip(look, art::Motion::kWag)).culling = Animator::Culling::kPauseWhenUnseen;
}

Template Straight() {
  return {"Straight", [mesh = StraightMesh()](Object& piece) {
            Object& look = Pave(piece, mesh);
            // The paving ends 1 unit from the middle, so flowers at 1.5 to 2.1 stand on the
            // meadow. As children of the look they spring up and vanish with the piece.
            for (const float side : {-1.0f, 1.0f})
              Sow(look, Plant::kFlower,
                  {side * Rng().Range(1.5f, 2.1f), kMeadowLevel, Rng().Range(-0.6f, 0.6f)}, 0.7f);
          }};
}

// The road never comes back to the outside of a bend, so that is where the tall things stand.
Template Corner() {
  constexpr Plant kTrees[] = {Plant::kRoundTree, Plant::kPalm, Plant::kRoundTree, Plant::kTreeFern};
  return {"Corner", [kTrees, to_right = CornerMesh(90), to_left = CornerMesh(180)](Object& piece) {
            // In the piece's own frame the road leaves through +x when the piece faces forward in
            // z, and otherwise through -z. The arrow's 90 or 180 degrees point to that side.
            Object& look = Pave(piece.SetTag(kCornerTag), piece.Forward().z > 0 ? to_right : to_left);
            AddOnlooker(look, {-2.4f, kMeadowLevel, 2.4f});
            Sow(look, Plant::kBush, {1.2f, kMeadowLevel, 3.8f}, 0.9f);
            for (const Vec2& at : {Vec2(-1.8f, 4.6f), Vec2(-5.2f, 2), Vec2(-5.5f, 6.5f)})
              Sow(look, Rng().Pick(kTrees), {at.x, kMeadowLevel, at.y}, 3.2f);
          }};
}

Template Decoration(Plant plant, float height) {
  return {"Decoration", [=](Object& decoration) {
            Sow(AddLook(decoration), plant, {}, height);
            QelvRandomizeTransform& variety = decoration.Add<QelvRandomizeTransform>();
            // Empty ranges for x and z keep the plants from being tipped over by the random turn.
            variety.rotationRangeX = variety.rotationRangeZ = {};
          }};
}

// The template keeps the pointer to the sound's name and reads it whenever an item is built, so
// pass a string that lives as long as the program, such as a literal.
Template PickUp(Prop prop, float points, const char* sound) {
  const Template sparkle{"Sparkle", [](Object& effect) {
                           effect.SetLocalScale(0.7f).Add<Particles>(EffectRecipe(Effect::kStars));
                           effect.Add<QelvRemoveAfterTime>();
                         }};
  return {"PickUp", [=](Object& item) {
            Object& look = AddLook(item);
            look.Add<BlobShadow>(0.3f);
            Object& shown = AddProp(look, prop, 0.55f * kUp, 0.68f).SetRotation(Euler(20, 10, 0));
            TweenSpin(shown, kUp, 70, 0.7f)
                .Easing(Ease::kInOutSine)
                .Loops(Tween::kForever, Tween::Loop::kBackAndForth)
                .Unscaled();
            item.Add<SphereCollider>(0.7f).trigger = true;
            QelvBlock& block = item.Add<QelvBlock>();
            block.touchFunctions = {{.functionParameter = points}};
            block.removeAfterTouches = 1;
            block.soundHit = Sound(sound);
            block.deathEffect = sparkle;
          }};
}

// The game slides the texture by 0.4 tiles for each unit travelled, which this size and turn cancel out.
Object& AddMeadow() {
  // The texture repeats 90 / 2.5 = 36 times. A slide of 0.4 tiles is then 0.4 * 2.5 = 1 unit of
  // ground for each unit travelled, so a new tile size needs a new slide rate.
  constexpr float kSide = 90, kTile = 2.5f;
  Object& meadow = NewObject("Ground").SetPosition(kMeadowLevel * kUp).SetRotation(Euler(0, 180, 0));
  meadow.Add<MeshView>(Mesh::Make(shapes::Plane(Vec2(kSide), 6)),
                       Material{.texture = Texture::FromAsset("minigames/meadow.svg", 256, {.repeat = true}),
                                .texture_scale = Vec2(kSide / kTile),
                                .shading = Shading::kUnlit,
                                .order = 1});
  return meadow;
}

Object& AddStart() {
  // At z 4 the stretch covers -3 to 5 in the world, which puts road under the origin and the
  // chequered line just ahead of it.
  Object& start = NewObject("Start").SetPosition(2 * kPiece * kForward);
  Object& look = Pave(start, StartMesh(), 4 * kPiece);
  AddOnlooker(look, {-2.2f, kMeadowLevel, -4.6f});
  AddOnlooker(look, {2.5f, kMeadowLevel, -2.4f});
  Sow(look, Plant::kRoundTree, {4.5f, kMeadowLevel, -4.5f}, 2.8f);
  for (int i = 0; i < 6; ++i)
    Sow(look, i % 3 ? Plant::kFlower : Plant::kBush, {i % 2 ? 1.8f : -1.8f, kMeadowLevel, -5.2f - 0.5f * i},
        0.7f);
  return start;
}

}  // namespace

void AddTrack(QelvGameController& game) {
  game.groundObject = AddMeadow();
  Road& road = game.road;
  road.nextRoadSection = AddStart();
  road.roadStraight = Straight();
  road.roadTurn = Corner();
  // Even the shortest run leaves two seconds between taps.
  road.roadSectionLength = {2, 4.4f};
  road.itemDropOffset = 0.3f;
  road.itemDrops = {{PickUp(Prop::kCoin, 10, "coin"), 6},
                    {PickUp(Prop::kApple, 20, "pickup"), 2},
                    {PickUp(Prop::kStar, 50, "star"), 1}};
  road.groundDetails = {Decoration(Plant::kBush, 0.7f),   Decoration(Plant::kMushroom, 0.7f),
                        Decoration(Plant::kFern, 0.7f),   Decoration(Plant::kRock, 0.4f),
                        Decoration(Plant::kFlower, 0.8f), Decoration(Plant::kCycad, 0.9f)};
}

}  // namespace scenes::zigzag
