/*
 * Makes the things that quests send the player to, and strings them out through the scene.
 * LayOutQuestThings clears the last quest's things, looks up the goal's parameter in kThings, and
 * walks from place to place with NextPlace, which tries spots until IsGoodPlace accepts one. At
 * each it builds the thing with the function from its row. A thing has a trigger to be reached by
 * and a QuestSender with its found message, which is how the journal and the arrow know of it.
 * WaterPoint uses the same parts but sends nothing.
 */
#include "scenes/walk/quest_things.h"

#include "art/creature/figure.h"
#include "art/creature/motion.h"
#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sound/sounds.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/mesh_builder.h"
#include "platform/ui/minimap.h"
#include "world/creature.h"
#include "world/quests/pick_ups.h"
#include "world/scenery/ambience.h"

namespace scenes {

using namespace platform;
using art::Prop;

namespace {

constexpr char kFound[] = "Found";

// Generous, and tall enough for a flyer or a swimmer to pass through at any height.
constexpr float kReach = 6.5f;
constexpr float kReachHeight = 400;

// Without a name the thing can still be touched but gets no QuestSender, so it counts for no
// quest. WaterPoint relies on that.
Collider& AddReach(Object& thing, const char* name = nullptr) {
  Collider& reach = thing.Add<CapsuleCollider>(kReach, kReachHeight);
  reach.trigger = true;
  if (name) thing.Add<QuestSender>(std::vector{FoundMessage(name)});
  return reach;
}

// A prop that turns, bobs and glitters over its shadow.
Object& AddPrize(Object& thing, Prop prop, float size) {
  // Half the size plus 1 leaves a gap below: a prize of size 3.4 sits at 2.7, and the bobbing
  // takes it up to 3.5.
  Object& prize = art::AddProp(thing, prop, kUp * (size / 2 + 1), size, Rng().Range(0, 4));
  TweenSpin(prize, kUp, 360, 3).Easing(Ease::kLinear).Loops(Tween::kForever);
  TweenLocalPosition(prize, prize.LocalPosition() + kUp * 0.8f, 0.9f)
      .Easing(Ease::kInOutSine)
      .Loops(Tween::kForever, Tween::Loop::kBackAndForth);
  ParticleRecipe glitter = art::EffectRecipe(art::Effect::kSparkles);
  // The sparkles come as a single burst by default use; here they become a thin stream that goes
  // on for as long as the prize is there.
  glitter.burst = 0;
  glitter.rate = 4;
  glitter.loops = true;
  glitter.size = {0.2f, 0.35f};
  glitter.acceleration = kUp * 0.3f;
  glitter.speed = 0.2f;
  prize.Add<world::SetParticleState>().ParticleSet = {prize.Add<Particles>(glitter, false)};
  return prize;
}

// The prop is a template argument so that each kind is a plain function of the type that
// Thing::build holds.
template <Prop kProp>
void BuildItem(Object& thing, const char* name) {
  AddReach(thing, name);
  AddPrize(thing, kProp, 3.4f);
  // Added to the thing and not to the prize, so the nest lies still while the egg turns above it.
  if (kProp == Prop::kEgg) art::AddProp(thing, Prop::kNest, kUp * 0.5f, 4.6f);
  thing.Add<BlobShadow>(1.8f);
  thing.Add<world::DestroyWhenTrigger>().CollectSound = art::Sound(kProp == Prop::kCoin ? "coin" : "pickup");
}

void BuildFootprint(Object& thing, const char* name) {
  auto& trail = thing.Add<world::TrailWhenTrigger>();
  trail.Col = AddReach(thing, name);
  trail.Par = AddPrize(thing, Prop::kStar, 2);
  // Laid flat on the ground. LayOutQuestThings looks this child up by the name "Mark", so the two
  // must agree.
  Object& mark = thing.AddChild("Mark").SetLocalPosition(kUp * 0.35f).SetLocalRotation(Euler(90, 0, 0));
  trail.TrailRend = mark.Add<SpriteView>(Texture::FromAsset("walk/footprint.svg", 192), Vec2(6.5f));
  trail.ChangeTex = Texture::FromAsset("walk/footprint_visited.svg", 192);
  trail.Audio = art::Sound("star");
}

template <bool kSwims>
void BuildBaby(Object& thing, const char* name) {
  constexpr float kHeight = 3.2f;
  // The trigger sits on this child and not on the thing itself, which is why LayOutQuestThings
  // searches the children for the capsule.
  Object& hopper = thing.AddChild("Hopper");
  AddReach(hopper, name);
  auto& catchable = hopper.Add<world::CompsonathsMove>();
  catchable.Parent = thing;
  catchable.offset = kUp * 2.0f;
  const art::Look& look = art::FindLook(kSwims ? "Rureve" : kBabyLook, art::Quality::kHerd);
  // Brings a look of any size to the same height: a rig 1.6 tall is scaled by 2 to reach 3.2.
  Object& model = hopper.AddChild("Model").SetLocalScale(kHeight / art::RigOf(look).height);
  // Standing 3 to the side of the hopper, the model is carried round in a circle when the hopper
  // spins. The trigger stays in the middle, and with a radius of at least 6.5 it takes in the
  // whole circle.
  model.SetLocalPosition(kRight * -3.0f);
  art::AddFigure(model, look, {.skin = Rng().Range(0, 6)}).GetFace().smile = 1;
  model.Add<Animator>(art::MotionClip(look, kSwims ? art::Motion::kSwimFast : art::Motion::kRun));
  TweenSpin(hopper, kUp, 360, 5).Easing(Ease::kLinear).Loops(Tween::kForever);  // round and round its spot
}

void BuildFlag(Object& thing, const char* name) {
  // Static, so the mesh is built at the first flag and shared by those that follow.
  static const MeshRef flag =
      MeshBuilder()
          .Add(shapes::Cylinder(3, 0.7f, 0.3f), Rgb(0xFFF1D0))
          .Add(shapes::Cylinder(0.3f, 15, 0.1f, 8), Rgb(0xFFFDF5))
          .Add(shapes::Sphere(0.8f, 12), Rgb(0xFFD43B), {.position = {0, 15.3f, 0}})
          .Add(shapes::Extrusion(shapes::RoundCorners({{0, 0}, {0, 0.2f}, {0, 4.8f}, {0, 5}, {9, 2.5f}}),
                                 0.4f, 0.12f),
               Rgb(0xFA4B45), {.position = {0, 9.4f, 0}})
          .Build();
  AddReach(thing, name);
  thing.Add<MeshView>(flag, Material{.gloss = 0.3f, .sway = 0.02f});
  thing.Add<world::TriggerPoint>().EnterAudio = art::Sound("tada");
}

// The name does three jobs: it is matched with the quest's goal parameter, names the laid object,
// and goes into the message the thing sends. A quest for a new kind of thing needs a row here.
struct Thing {
  const char* name;
  void (*build)(Object&, const char* name);
  float stride;  // from one to the next
  float bend;    // the most degrees that the way turns at each
};

// Footprints hardly turn and lie close, so they read as a track. The single flag is far off, to
// make a walk of it.
constexpr Thing kThings[] = {{"Footprint", BuildFootprint, 15, 3},
                             {"Egg", BuildItem<Prop::kEgg>, 38, 55},
                             {"Apple", BuildItem<Prop::kApple>, 32, 50},
                             {"Baby", BuildBaby<false>, 45, 60},
                             {"SeaBaby", BuildBaby<true>, 45, 40},
                             {"Fish", BuildItem<Prop::kFish>, 32, 40},
                             {"Flag", BuildFlag, 140, 40},
                             {"Coin", BuildItem<Prop::kCoin>, 20, 30},
                             {"Star", BuildItem<Prop::kStar>, 22, 35}};

// Level, free of trees, and dry on land or deep at sea.
bool IsGoodPlace(const WalkStage& stage, Vec3 ground) {
  constexpr float kFromWalls = 20;
  const Terrain& terrain = *stage.Land().terrain;
  const float above_water = ground.y - *stage.Land().water_level;
  // A normal with y above 0.95 allows a slope of about 18 degrees. At sea the bottom must lie more
  // than 12 below the surface; LayOutQuestThings floats things up to 8 below it, so keep the first
  // number larger than the second.
  return Rect{stage.bounds.min + kFromWalls, stage.bounds.max - kFromWalls}.Contains({ground.x, ground.z}) &&
         (stage.IsSea() ? above_water < -12 : above_water > 0.5f) &&
         terrain.Normal(terrain.Fraction(ground)).y > 0.95f &&
         OverlapSphere(ground + kUp * 3.0f, 5,
                       {.layers = LayerMask::Of(world::kTreeLayer, world::kDefaultLayer), .triggers = false})
             .empty();
}

// Tries ever wider and farther from `heading`, and turns that to the place it finds.
Vec3 NextPlace(const WalkStage& stage, Vec3 from, const Thing& thing, float& heading) {
  constexpr int kTries = 200;
  for (int i = 0; i < kTries; ++i) {
    // For eggs on foot the first try is 38 away and within 55 degrees of the heading; the eleventh
    // is 53 away and within 115. So a clear way ahead wins, and a blocked one is got round.
    const float yaw = heading + (thing.bend + 6.0f * i) * Rng().Range(-1.0f, 1.0f);
    const Vec3 flat = from + Euler(0, yaw, 0) * kForward * (thing.stride + 1.5f * i);
    const Vec3 ground = stage.Land().GroundAt({flat.x, flat.z});
    if (!IsGoodPlace(stage, ground)) continue;
    // Changed on success alone, so failed tries don't pull the path aside.
    heading = yaw;
    return ground;
  }
  // After 200 failures the stage's default spot has to do, without a check, and the heading stays
  // as it was.
  return stage.Spot({});
}

}  // namespace

QuestMessage FoundMessage(std::string thing) { return {kFound, std::move(thing)}; }

void LayOutQuestThings(const Quest& quest, const WalkStage& stage, const Object& avatar) {
  // Renamed first, so that a search for "QuestThings" cannot find the old holder once the new one
  // is there.
  if (Object* before = FindObject("QuestThings")) before->SetName("Old").Destroy();
  const Thing* thing = std::ranges::find(kThings, quest.goal.parameter, &Thing::name);
  // Quests about a creature have "Dino" as their parameter, which has no row. They lay out
  // nothing, but the things of the quest before are already cleared.
  if (thing == std::end(kThings)) return;

  // Those who fly or swim turn in wide circles, and need both more room and a larger mark.
  const world::Creature* creature = avatar.Get<world::Creature>();
  const float room = creature && (creature->CanFly || creature->CanSwim) ? 2.4f : 1;
  Thing spread = *thing;
  // Keeps neighbours from overlapping: reaches are 13 across, or 31.2 for flyers and swimmers,
  // against strides of at least 16 and 38.4. Footprints thus go from 15 to 16 on foot.
  spread.stride = std::max(spread.stride, 16 * room);

  Object& holder = NewObject("QuestThings");
  // Starts from where the camera looks, so the first thing tends to lie in view.
  float heading = ToEuler(stage.camera.object().Rotation()).y;
  // It will run on a little in the way it faces before it has turned.
  Vec3 place = avatar.Position() + (Euler(0, heading, 0) * kForward + Flat(avatar.Forward())) * 6.0f;
  for (int i = 0; i < quest.needed; ++i) {
    // Each search starts at the last place and updates the heading in turn, which makes one
    // winding path and not a ring round the avatar.
    place = NextPlace(stage, place, spread, heading);
    // At sea it floats at the swimmer's depth.
    const float lift =
        stage.IsSea() ? std::clamp(avatar.Position().y - 2, place.y, *stage.Land().water_level - 8) - place.y
                      : 0;
    // The pointer stays good in the copy, as it points into kThings, which lasts for the whole
    // run.
    const Template recipe{thing->name, [thing](Object& object) { thing->build(object, thing->name); }};
    // With the surface at 0, the bottom at -40 and the swimmer at -20, the lift is 18 and the
    // thing floats at -22. On land it is 0.
    Object& laid = Instantiate(recipe, place + kUp * lift, Euler(0, heading, 0)).SetParent(&holder);
    laid.GetInChildren<CapsuleCollider>()->Resize(kReach * room, kReachHeight, {});
    // The footprint itself goes back down by the lift, so at sea it lies on the bottom while its
    // star floats above.
    if (Object* mark = laid.Child("Mark")) mark->Move(kUp * -lift);
    DrapeShadows(laid, stage.map.land);
  }
}

Template WaterPoint() {
  return {"WaterPoint", [](Object& point) {
            // Trigger and prize share the child "Drink", while shadow and map marker belong to the
            // point.
            Object& drink = point.AddChild("Drink");
            AddReach(drink);
            AddPrize(drink, Prop::kDrop, 5);
            auto& water = drink.Add<world::EatWater>();
            water.CollectAudio = art::Sound("gulp");
            water.Offset = kUp * 3.0f;
            point.Add<BlobShadow>(2);
            point.Add<MapMarker>(kWhite, Icon("water_drop")).sticks = true;
          }};
}

}  // namespace scenes
