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
constexpr float kFront = -kBlockSize.z / 2;
constexpr Color kStone = Rgb(0x9AA3B8);
constexpr std::array kFruitColors = {Rgb(0xFFD232), Rgb(0x8BE04E), Rgb(0xFFB04A)};
constexpr int kStoneKinds = 3;

// Shrinks a spent block away, so that it does not hide the hero.
class Vanish : public Component {
  void OnFrame() override {
    constexpr float kSpeed = 3;
    if (object().GetInParents<BlockBehavior>()->Row() >= 0) return;
    object().SetLocalScale(MoveTowards(object().LocalScale().x, 0, kSpeed * Time::Delta()));
  }
};

BlockBehavior& AddBlock(Object& object, Color color, const char* sound) {
  static const MeshRef mesh = MeshBuilder()
                                  .Add(shapes::RoundedBox(kBlockSize, 0.2f),
                                       HeightGradient(kWhite.Shaded(0.82f), -0.45f, kWhite, 0.2f))
                                  .Build();
  Object& graphics = object.AddChild("Graphics");
  graphics.Add<Vanish>();
  AddMesh(graphics, "BlockBase_00", mesh, {.color = color, .gloss = 0.25f});
  object.Add<BoxCollider>(Vec3(2, 1, kBlockSize.z));
  BlockBehavior& block = object.Add<BlockBehavior>();
  block.soundClip = art::Sound(sound);
  block.usedMaterial = {.color = Rgb(0xFFF6E0)};
  block.wrongMaterial = {.color = Rgb(0xFA5048)};
  return block;
}

Object& AddFruit(Object& graphics, int kind) {
  constexpr Vec3 kPlace{0, 0, kFront - 0.2f};
  if (kind != 0) return art::AddProp(graphics, art::Prop::kApple, kPlace, 0.92f, kind == 1 ? 0 : 1);
  static const MeshRef melon =
      MeshBuilder()
          .Append(MelonSlice(0.68f, 0.68f, 0.22f), {.position = {0, 0.33f, 0}, .euler = {0, 0, 180}})
          .Build();
  return AddMesh(graphics, "Melon", melon).object().SetLocalPosition(kPlace);
}

void Feed(Object& fruit, Buddy& eater) {
  constexpr float kSeconds = 0.32f;
  games::Burst(art::Effect::kStars, fruit.Position(), 1.3f);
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
            BlockBehavior& block = AddBlock(object, kFruitColors[kind], "pickup");
            Object& fruit = AddFruit(*object.Child("Graphics"), kind);
            block.taken.Subscribe(fruit, [&fruit, &eater] { Feed(fruit, eater); });
          }};
}

Template StoneBlock(int kind, Buddy& eater) {
  MeshBuilder pebbles;
  Random random(kind + 3);
  for (int i = -1; i <= 1; ++i) {
    const float radius = random.Range(0.09f, 0.2f);
    pebbles.Add(shapes::Ellipsoid({1.3f * radius, radius, 0.05f}, 10), kStone.Shaded(0.78f),
                {.position = {0.5f * i + random.Range(-0.08f, 0.08f), random.Range(-0.16f, 0.16f), kFront}});
  }
  return {"StoneBlock", [mesh = pebbles.Build(), &eater](Object& object) {
            BlockBehavior& block = AddBlock(object, kStone, "bonk");
            Object& graphics = *object.Child("Graphics");
            AddMesh(graphics, "Pebbles", mesh, {.rim = 0});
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
  for (float y = from + 0.6f; y < to; y += kJoint) {
    rack.Add(shapes::Torus(kRadius, 0.045f, 10, 5), Rgb(0xAE8638), {.position = {x, y, 0}});
  }
}

}  // namespace

void AddBlocks(BlockManager& manager, Buddy& eater) {
  for (int kind = 0; kind < std::ssize(kFruitColors); ++kind)
    manager.rightBlocks.push_back(FruitBlock(kind, eater));
  for (int kind = 0; kind < kStoneKinds; ++kind) manager.wrongBlocks.push_back(StoneBlock(kind, eater));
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
  for (int i = 0; i < 4; ++i)
    frame.Add(shapes::Capsule(corners[i], corners[(i + 1) % 4], 0.075f, 0.075f, 8), kWhite);
  MeshView& view = AddMesh(object, "Frame", frame.Build(), {.shading = Shading::kUnlit});
  TweenValue(view.object().SetLocalPosition({0, 0, kFront - 0.05f}), 0, 1, 0.5f, [&view](float glow) {
    view.material.color = Lerp(Rgb(0xFFB81F), Rgb(0xFFF7B0), glow);
  }).Loops(Tween::kForever, Tween::Loop::kBackAndForth);
}

}  // namespace scenes::blocks
