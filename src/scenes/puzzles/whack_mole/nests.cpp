/*
 * Builds the nests with their babies and the toy mallet for the whack-a-mole scene. A nest stays
 * put, while a separate mole object carries the controller, the collider and the baby, so the baby
 * moves with the mole. Nestling reads the controller's state after each frame to show, hide and
 * wiggle the baby. A hit reaches the mallet through the hammer's struck event, which plays Swing.
 */
#include "scenes/puzzles/whack_mole/nests.h"

#include "art/creature/figure.h"
#include "art/props/props.h"
#include "art/sound/sounds.h"
#include "minigames/puzzles/whack_mole/mole_controller.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"
#include "platform/ui/palette.h"
#include "scenes/games/dressing.h"

namespace scenes::puzzles {

using namespace games;
using namespace art;
using namespace minigames::WhackMole;
using namespace platform;

namespace {

// The grid is centred on x = 0 but not on z: its rows stand at z = -5.3, -1.8 and 1.7.
constexpr Vec3 kFirstNest{-2.2f, 0, -5.3f};
constexpr Vec2 kNestSpacing{2.2f, 3.5f};
constexpr int kNestsInRow = 3;
constexpr float kNestSize = 2.1f;
// The size and height that AddBaby gives to a head, whatever the creature, so that all the babies
// fill their nests alike.
constexpr float kHeadRadius = 0.6f, kHeadHeight = 1.25f;

// Shows a baby only while its mole is out, wiggling and looking at the player.
class Nestling : public Component {
 public:
  Handle<Figure> figure;

 private:
  void OnAfterFrame() override {
    // The test is for underground alone, so the baby is already visible on the way up and still
    // visible on the way down.
    const bool is_out = object().Get<MoleController>()->state != MoleController::State::UNDER_GROUND;
    // The wiggler is switched, not the mole, because this component sits on the mole and has to
    // keep running to show the baby again.
    Object& wiggler = figure->object().Parent()->SetActive(is_out);
    if (!is_out) return;
    // Adding x puts the three columns out of step with one another. The sideways turn runs at half
    // the speed of the tilt, about 1.6 s against 0.8 s.
    const float phase = 8 * Time::Now() + object().Position().x;
    wiggler.SetLocalRotation(Euler(0, 14 * std::sin(phase / 2), 6 * std::sin(phase)));
    figure->GetFace().LookAt(Camera::Main()->object().Position());
  }
};

// Only its head and chest ever come above the ground, so it is sized and placed by the head.
Figure& AddBaby(Object& mole, const Look& look) {
  Object& body = mole.AddChild("Wiggler").AddChild("Baby").SetLocalRotation(Euler(0, 180, 0));
  // Scales the creature by its head: a head radius of 0.3 gives a scale of 2, and one of 1.2 gives
  // 0.5.
  Figure& figure =
      AddFigure(body.SetLocalScale(kHeadRadius / RigOf(look).head_radius), look, {.blob_shadow = false});
  figure.Hold({.lean = -22,
               .head_pitch = 12,
               .jaw = 0.5f,
               .smile = 1,
               .left_arm = {60, 35},
               .right_arm = {60, 35},
               .tail_lift = -30});
  // Measured after the pose is set, as leaning and pitching move the head. The rig's skull less
  // its head joint is the offset from that bone, which ToWorld turns into a world position.
  const Vec3 skull = figure.BoneObject(kHead).ToWorld(figure.GetRig().skull - figure.GetRig().joints[kHead]);
  // Shifts the body by the gap between the wanted and the measured skull: one found 2 units above
  // the mole moves down 0.75.
  body.Move(mole.Position() + kHeadHeight * kUp - skull);
  return figure;
}

void AddNest(Vec3 at, const Look& look) {
  Object& nest = NewObject("Nest").SetPosition(at);
  nest.Add<BlobShadow>(0.7f * kNestSize);
  Object& twigs = AddProp(nest, Prop::kNest, 0.17f * kUp, kNestSize);
  // Unlit, so the hole stays equally dark under any light. Its radius is about 0.69.
  AddMesh(nest, "Hole", Mesh::Make(shapes::Disc(0.33f * kNestSize)),
          {.color = Rgb(0x4A2A1E), .shading = Shading::kUnlit})
      .object()
      .SetLocalPosition(0.17f * kUp);

  // Starts at the hidden height and is not a child of the nest, so a pop of the twigs does not
  // scale the baby.
  Object& mole = NewObject("Mole").SetTag("GameTag1").SetPosition(at + MoleController::kHiddenHeight * kUp);
  // Generous, and reaching below the rim, for small fingers.
  mole.Add<BoxCollider>(Vec3(kNestSpacing.x, 1.9f, 2), 0.65f * kUp);
  MoleController& controller = mole.Add<MoleController>();
  controller.waitTime = 1.3f;
  controller.rose.Subscribe(twigs, [&twigs] {
    Pop(twigs, 1.15f);
    PlaySound("pop", 1, 0.6f);
  });
  mole.Add<Nestling>().figure = AddBaby(mole, look);
}

// Its head rests on the origin, and the handle runs to the right.
MeshRef MalletMesh() {
  constexpr Vec3 kHead{0, 0.85f, 0};
  MeshBuilder mallet;
  mallet.Add(shapes::Cylinder(0.52f, 1, 0.1f, 20), palette::kRed, {.position = 0.35f * kUp})
      .Add(shapes::Capsule(kHead, kHead + 2.3f * kRight, 0.13f, 0.15f), palette::kBlue)
      .Add(shapes::Sphere(0.25f), palette::kYellow, {.position = kHead + 2.35f * kRight})
      .Add(shapes::Extrusion(shapes::StarOutline(5, 0.3f, 0.15f), 0.1f), palette::kCream,
           {.position = kHead - 0.5f * kForward});
  for (const float y : {0.0f, 0.2f, 1.3f, 1.5f})
    mallet.Add(shapes::Cylinder(0.62f, 0.22f, 0.1f, 20), palette::kYellow, {.position = y * kUp});
  return mallet.Build();
}

// It comes down on the nest, rebounds, and shrinks away as the hammer is drawn back.
void Swing(Object& mallet) {
  // An earlier swing may still be running, and its last step would hide the mallet in the middle
  // of this one.
  KillTweens(mallet);
  // Starts wide and flat, as if already pressed onto the nest. The rotation is set in world space,
  // so the tilt of the hammer object does not show.
  mallet.SetRotation(Euler(0, 20, 0)).SetLocalScale({1.25f, 0.75f, 1.25f}).SetActive(true);
  TweenScale(mallet, Vec3(1), 0.15f).Easing(Ease::kOutBack);
  TweenSpin(mallet, kForward, -45, 0.25f).Delay(0.1f);
  // Shrinking starts at 0.2 s, after the growth has ended at 0.15 s, and finishes together with
  // the spin at 0.35 s. Two scale tweens at once would fight over the same value.
  TweenScale(mallet, Vec3(0.1f), 0.15f).Delay(0.2f).OnComplete(mallet, [&mallet] {
    mallet.SetActive(false);
  });
}

void BuildHitEffect(Object& effect) {
  effect.Add<ExplosionController>();
  effect.AddChild("Dust").SetLocalScale(1.3f).Add<Particles>(EffectRecipe(Effect::kDust));
  effect.AddChild("Stars").SetLocalPosition(kUp).SetLocalScale(1.6f).Add<Particles>(
      EffectRecipe(Effect::kStars));
}

}  // namespace

std::vector<std::string> NestlingLooks() { return {"Rex", "Brannic", "Carn", "Rap", "Marlind", "Pachy"}; }

void AddNests() {
  const std::vector<std::string> looks = NestlingLooks();
  for (int i = 0; i < kNestsInRow * kNestsInRow; ++i) {
    // Index 5 is column 2 of row 1, which puts its nest at x = 2.2, z = -1.8.
    const Vec2 offset = kNestSpacing * Vec2(i % kNestsInRow, i / kNestsInRow);
    // There are more nests than looks. The extra i / size shifts the second round by one, so nests
    // 6, 7 and 8 take looks 1, 2 and 3. Without it nest 6 would repeat nest 0 in the same column.
    AddNest(kFirstNest + Vec3(offset.x, 0, offset.y), FindLook(looks[(i + i / looks.size()) % looks.size()]));
  }
}

HummerController& AddMallet() {
  // It is drawn back along its forward axis, which points up and away from the nests.
  Object& hammer = NewObject("Hammer").SetRotation(LookRotation({0.5f, 1, 0}));
  hammer.Add<Speaker>();
  HummerController& controller = hammer.Add<HummerController>();
  controller.particle = {"HitEffect", BuildHitEffect};
  controller.hitSE = Sound("squeak");
  // Hidden until the first hit, when Swing switches it on.
  Object& mallet = AddMesh(hammer, "Mallet", MalletMesh(), {.gloss = 0.6f}).object().SetActive(false);
  controller.struck.Subscribe(mallet, [&mallet] { Swing(mallet); });
  return controller;
}

}  // namespace scenes::puzzles
