/*
 * Builds the blocks, their fruit and fossils, and the rack they stand in. AddBlocks hands the
 * manager one template for each fruit and stone; a template starts from the common AddBlock, adds
 * its picture under the "Graphics" child, and subscribes to the block's event for a right or a
 * wrong tap. Those handlers animate the block and make the buddy react. The templates keep a
 * reference to the buddy, so it must outlive the manager's use of them.
 */
#include "scenes/arcade/blocks/block_art.h"

#include "art/props/props.h"
#include "art/sound/sounds.h"
#include "minigames/arcade/blocks/block_behavior.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"
#include "scenes/arcade/melon.h"
#include "scenes/games/dressing.h"

namespace scenes::blocks {

using namespace minigames::blocks;
using namespace platform;
using games::Buddy;

namespace {

constexpr Vec3 kBlockSize{1.92f, 0.93f, 0.8f};
// The face turned to the camera, at z -0.4; a smaller z is nearer to the viewer.
constexpr float kFront = -kBlockSize.z / 2;
// What to tap is warm and bright; what to leave is cool, and stands back.
constexpr Color kFruitTile = Rgb(0xFFD84A);
constexpr int kFruitKinds = 3;
struct Stone {
  Color color;
  const char* fossil;
};
constexpr Stone kStones[] = {
    {Rgb(0x6C9CF0), "fossil_shell"}, {Rgb(0x8C92F2), "fossil_bone"}, {Rgb(0x54B0E4), "fossil_fish"}};

// Shrinks a spent block away, so that it does not hide the hero.
class Vanish : public Component {
  void OnFrame() override {
    constexpr float kSpeed = 3;
    // A block counts as spent once its row is below 0. The block is looked up among the parents,
    // so this component has to sit beneath a BlockBehavior.
    if (object().GetInParents<BlockBehavior>()->Row() >= 0) return;
    // At 3 per second, a block of scale 1 is gone after a third of a second. Reading x alone is
    // enough because the scale is set evenly on all axes.
    object().SetLocalScale(MoveTowards(object().LocalScale().x, 0, kSpeed * Time::Delta()));
  }
};

// The mesh is near white and shared by all blocks, and the material's colour tints it. The child
// must keep the name "Graphics", since both templates look it up by that name.
BlockBehavior& AddBlock(Object& object, Color color, const char* sound) {
  static const MeshRef mesh = MeshBuilder()
                                  .Add(shapes::RoundedBox(kBlockSize, 0.2f),
                                       HeightGradient(kWhite.Shaded(0.86f), -0.45f, kWhite, 0.2f))
                                  .Build();
  Object& graphics = object.AddChild("Graphics");
  graphics.Add<Vanish>();
  AddMesh(graphics, "BlockBase_00", mesh, {.color = color, .gloss = 0.25f});
  // Slightly larger than the drawn box, 2 by 1 against 1.92 by 0.93, so a tap on the narrow margin
  // still meets the block.
  object.Add<BoxCollider>(Vec3(2, 1, kBlockSize.z));
  BlockBehavior& block = object.Add<BlockBehavior>();
  block.soundClip = art::Sound(sound);
  block.usedMaterial = {.color = Rgb(0xFFF6E0)};
  block.wrongMaterial = {.color = Rgb(0xFA5048)};
  return block;
}

MeshRef Grapes() {
  constexpr float kRadius = 0.165f;
  MeshBuilder bunch;
  for (int row = 0; row < 3; ++row) {
    // Rows of three, two and one, each centred: the second row's offsets are -0.5 and 0.5. A step
    // of 1.7 radii is less than a diameter, so the grapes overlap.
    for (int i = 0; i < 3 - row; ++i) {
      bunch.Add(shapes::Sphere(kRadius, 12), HeightGradient(Rgb(0x8A35C9), -kRadius, Rgb(0xC873F5), kRadius),
                {.position = Vec3(i - 1 + row / 2.0f, 0.6f - 0.82f * row, 0) * 1.7f * kRadius});
    }
  }
  for (const float side : {-1.0f, 1.0f}) {
    bunch.Add(shapes::Ellipsoid({0.2f, 0.09f, 0.05f}, 10), Rgb(0x45BE4A),
              {.position = {0.17f * side, 0.37f, -0.12f}, .euler = {0, 0, 20 * side}});
  }
  return bunch.Build();
}

// Kind 1 is the apple, 2 the grapes, and anything else the melon. A new kind needs a branch here
// as well as a larger kFruitKinds.
Object& AddFruit(Object& graphics, int kind) {
  constexpr Vec3 kPlace{0, 0, kFront - 0.2f};
  if (kind == 1) return art::AddProp(graphics, art::Prop::kApple, kPlace, 0.98f);
  if (kind == 2) {
    static const MeshRef grapes = Grapes();
    return AddMesh(graphics, "Grapes", grapes, {.gloss = 0.6f}).object().SetLocalPosition(kPlace);
  }
  static const MeshRef melon =
      MeshBuilder()
          .Append(MelonSlice(0.68f, 0.68f, 0.22f), {.position = {0, 0.29f, 0}, .euler = {0, 0, 180}})
          .Build();
  return AddMesh(graphics, "Melon", melon).object().SetLocalPosition(kPlace);
}

void Feed(Object& fruit, Buddy& eater) {
  constexpr float kSeconds = 0.32f;
  games::Burst(art::Effect::kStars, fruit.Position(), 1.3f);
  // The fruit leaves its block before the tweens start. As a child of "Graphics" it would
  // otherwise shrink with the spent block and be carried along by it.
  fruit.SetParent(nullptr);
  TweenScale(fruit, fruit.LocalScale() * 0.45f, kSeconds).Easing(Ease::kInQuad);
  TweenPosition(fruit, eater.Head() + Vec3(0, 0.1f, -0.9f), kSeconds)
      .Easing(Ease::kInQuad)
      .OnComplete(fruit, [&fruit] {
        games::PlaySound("munch", 1, 0.6f);
        fruit.Destroy();
      });
  eater.Nod();
}

Template FruitBlock(int kind, Buddy& eater) {
  return {"FruitBlock", [kind, &eater](Object& object) {
            BlockBehavior& block = AddBlock(object, kFruitTile, "pickup");
            Object& fruit = AddFruit(*object.Child("Graphics"), kind);
            block.taken.Subscribe(fruit, [&fruit, &eater] { Feed(fruit, eater); });
          }};
}

// The template keeps a reference to the stone, so it must be given one that lasts, such as an
// element of kStones, and not a temporary.
Template StoneBlock(const Stone& stone, Buddy& eater) {
  return {"StoneBlock", [&stone, &eater](Object& object) {
            BlockBehavior& block = AddBlock(object, stone.color, "bonk");
            Object& graphics = *object.Child("Graphics");
            graphics.AddChild("Fossil")
                .SetLocalPosition({0, 0, kFront - 0.01f})
                .Add<SpriteView>(games::Drawing(stone.fossil, 256), Vec2(1.6f, 0.7f));
            block.mistaken.Subscribe(graphics, [&graphics, &eater] {
              TweenShake(graphics, 0.5f, {.strength = 0.15f});
              games::Burst(art::Effect::kDust, graphics.Position(), 1);
              eater.Oops();
            });
          }};
}

void AddBamboo(MeshBuilder& rack, float x, float from, float to) {
  constexpr float kJoint = 1.3f, kRadius = 0.17f;
  rack.Add(shapes::Cylinder(kRadius, to - from, 0, 10), Rgb(0xD9B45A), {.position = {x, from, 0}});
  // The first joint sits 0.6 above the lower end and the rest follow at 1.3. From -3.6 to 12 that
  // makes twelve, at -3, -1.7 and so on up to 11.3.
  for (float y = from + 0.6f; y < to; y += kJoint) {
    rack.Add(shapes::Torus(kRadius, 0.045f, 10, 5), Rgb(0xAE8638), {.position = {x, y, 0}});
  }
}

}  // namespace

void AddBlocks(BlockManager& manager, Buddy& eater) {
  for (int kind = 0; kind < kFruitKinds; ++kind) manager.rightBlocks.push_back(FruitBlock(kind, eater));
  for (const Stone& stone : kStones) manager.wrongBlocks.push_back(StoneBlock(stone, eater));
  // The bound is inclusive, so kTopRow + 1 rows are added, after both lists of templates have been
  // filled.
  for (int row = 0; row <= BlockManager::kTopRow; ++row) manager.AddRow(row, row, true);
}

void AddRack(float ground) {
  constexpr float kHalfWidth = 3.2f, kTop = 12;
  MeshBuilder rack;
  for (const float x : {-kHalfWidth, kHalfWidth}) AddBamboo(rack, x, ground, kTop);
  Object& object = NewObject("Rack");
  object.Add<MeshView>(rack.Build());

  const Vec3 corners[] = {{-3.08f, -0.54f, 0}, {3.08f, -0.54f, 0}, {3.08f, 0.52f, 0}, {-3.08f, 0.52f, 0}};
  MeshBuilder frame;
  // The remainder joins the last corner back to the first and closes the frame.
  for (int i = 0; i < 4; ++i)
    frame.Add(shapes::Capsule(corners[i], corners[(i + 1) % 4], 0.075f, 0.075f, 8), kWhite);
  MeshView& view = AddMesh(object, "Frame", frame.Build(), {.shading = Shading::kUnlit});
  TweenValue(view.object().SetLocalPosition({0, 0, kFront - 0.05f}), 0, 1, 0.5f, [&view](float glow) {
    view.material.color = Lerp(Rgb(0xFFB81F), Rgb(0xFFF7B0), glow);
  }).Loops(Tween::kForever, Tween::Loop::kBackAndForth);
}

}  // namespace scenes::blocks
