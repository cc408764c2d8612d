/*
 * Builds the templates that the town is furnished with. Each template is a name and a function
 * that fits out one blank object: it sets the layer, adds the looks, shadow, collider and body,
 * then the game component, whose events it ties to effects. Most meshes are made once, outside
 * that function, and captured by it, so every copy of a toy shares them. MakeToys gathers the
 * templates in one ToyBox, and one paint index runs through buildings, cars and people alike.
 */
#include "art/sound/sounds.h"
#include "minigames/arcade/city/destructible_building.h"
#include "minigames/arcade/city/human.h"
#include "minigames/arcade/city/props.h"
#include "minigames/arcade/city/vehicle.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "scenes/arcade/city/parts.h"
#include "scenes/arcade/toy_car.h"
#include "scenes/games/dressing.h"

namespace scenes::city {

using namespace platform;

// The pushes that the game gives are fixed forces, so the masses here decide how far things fly. A piece of
// debris weighs by its size: one much smaller than a wheel would be shot out of sight.

using namespace art;
using namespace minigames::DestroySpace;
using games::Burst;
using games::PlaySound;

namespace {

// The limit for car shells and for whatever AddPart adds. Buildings are not given it, so it does
// not cut them off in the distance.
constexpr float kSmallThingDistance = 85;
constexpr Color kInk = Rgb(0x3A2A30);

// The part copies the layer of the whole as it is at this moment, so callers must set the layer
// first. The name "Part" matters too: the animation from Hopping names its target by it.
Object& AddPart(Object& whole, MeshRef mesh, Vec3 position = {}) {
  MeshView& view = AddMesh(whole, "Part", std::move(mesh));
  view.draw_distance = kSmallThingDistance;
  return view.object().SetLocalPosition(position).SetLayer(whole.Layer());
}

// The ground is taken to be at height 0 everywhere, whatever place is asked about, so a toy that
// is tossed up keeps its shadow on the street.
void AddShadow(Object& toy, Vec2 radii) {
  toy.Add<BlobShadow>(radii).ground_height = [](Vec3) { return 0.0f; };
}

MeshRef Painted(MeshData shape, Color color, const Placement& placement = {}) {
  return MeshBuilder().Add(std::move(shape), color, placement).Build();
}

// Flowers come up where a building has gone down.
void Blossom(Vec3 place) {
  // The bed is an object of its own, not a child of the building, and starts at scale 0 so that
  // nothing shows until the tween begins.
  Object& bed = NewObject("FlowerBed").SetPosition(Flat(place)).SetLocalScale(0);
  // Five flowers at steps of 72 degrees close a full ring of radius 1.9.
  for (int i = 0; i < 5; ++i)
    games::AddShadedPlant(bed, Plant::kFlower, Euler(0, 72 * i, 0) * (1.9f * kForward), 2.2f, i);
  TweenScale(bed, Vec3(1), 0.6f).Delay(2).Easing(Ease::kOutBack);
}

// The order of Architecture counts here: styles before kFlats get 40 health, and kFlats with
// anything after it gets 60.
Template Building(Architecture style, int paint) {
  return {"Building", [style, mesh = BuildingMesh(style, paint)](Object& object) {
            AddMesh(object, "Mesh", mesh, {.rim = 0.3f});
            object.Add<BlobShadow>(5.6f);
            // The collider is as tall as the mesh and is raised by half of that, so its foot rests
            // at the origin: a mesh 10 high gets a box centred at 5.
            const float height = mesh->LocalBounds().max.y;
            object.Add<BoxCollider>(Vec3(6, height, 6), height / 2 * kUp);
            DestructibleBuilding& building = object.Add<DestructibleBuilding>();
            building.destructibleData = {.shakeRange = 8,
                                         .shakeReduction = 1,
                                         .health = style < Architecture::kFlats ? 40.0f : 60.0f,
                                         .ExplosionClip = Sound("puff"),
                                         .CollisionClip = Sound("brick")};
            // The height is a local and so is captured by value. The position is read when the
            // event comes, not when the building is made.
            building.shaken.Subscribe(building, [&object, height] {
              PlayEffect(EffectRecipe(Effect::kStars), object.Position() + height * kUp, 3.5f);
            });
            building.collapsing.Subscribe(building, [&object] {
              PlaySound("crumble");
              Blossom(object.Position());
            });
          }};
}

// Sends a body mostly upwards, with a random sideways part of at most 0.4 of the speed: at speed
// 6, that is 6 up and no more than 2.4 across. It is a change of velocity, so a heavy body leaves
// as fast as a light one.
void Toss(Body& body, float speed) {
  body.AddForce(speed * (kUp + 0.4f * Flat(Rng().Direction())), Push::kVelocityChange);
}

Template Car(Color paint) {
  return {"Car", [shell = CarBody(paint), cabin = CarCabin(paint), wheel = CarWheel()](Object& object) {
            // The layer comes before the cabin and wheels, which copy it. The shell hangs on the
            // car itself and not on a part.
            object.SetLayer(layer::kVehicles).Add<MeshView>(shell, Material{.gloss = 0.4f}).draw_distance =
                kSmallThingDistance;
            AddPart(object, cabin, kCarCabinPlace);
            for (const Vec3& axle : kCarAxles) AddPart(object, wheel, axle);
            object.AddChild("VanSmoke").SetLocalPosition({0, 1.7f, 1.2f});
            object.AddChild("Spawners");
            AddShadow(object, {2, 2.9f});
            object.Add<BoxCollider>(Vec3(2.4f, 1.7f, 4), 0.85f * kUp).surface.bounce = 0.3f;
            Body& body = object.Add<Body>();
            body.angular_damping = 1.5f;

            Vehicle& car = object.Add<Vehicle>();
            car.health = 70;  // smoke, fire, bang
            car.lifeTime = 5;
            car.HitClip = Sound("horn");
            car.ExplosionClip = Sound("firework");
            car.fireAudio = object.Add<Speaker>();
            car.fireAudio->clip = Sound("fire");
            car.fireAudio->loop = true;
            car.fireAudio->fall_off = {25, 60};
            // A bump tosses the whole car, while a burst tosses its pieces at nearly twice the
            // speed. Each piece handed over must already have a Body, since the result of Get is
            // used at once.
            car.bumped.Subscribe(car, [&body] { Toss(body, 6); });
            car.burst.Subscribe(car, [](const std::vector<Object*>& pieces) {
              for (Object* piece : pieces) Toss(*piece->Get<Body>(), 11);
            });
          }};
}

// The variant picks the shirt directly, so it must be a valid index of kToyPaints; skin and hair
// wrap round. Variant 5 gets paint 5, skin 1 and hair 2.
MeshRef PersonMesh(int variant) {
  constexpr Color kSkins[] = {Rgb(0xFFD5B0), Rgb(0xC98A5A), Rgb(0xF2B988), Rgb(0x94603F)};
  constexpr Color kHair[] = {Rgb(0x70452F), Rgb(0x33262B), Rgb(0xF5C04A)};
  const Color skin = kSkins[variant % 4], shirt = kToyPaints[variant];
  MeshBuilder mesh;
  // The face looks to +z. The hair is a ball barely larger than the head, shifted up and back so
  // that it leaves the face bare.
  mesh.Add(shapes::Lathe({{0, 0}, {0.5f, 0.05f}, {0.58f, 0.45f}, {0.3f, 1.3f}, {0, 1.35f}}, 9), shirt)
      .Add(shapes::Sphere(0.56f, 10), skin, {.position = 1.75f * kUp})
      .Add(shapes::Sphere(0.57f, 8), kHair[variant % 3], {.position = {0, 1.9f, -0.13f}})
      .Add(shapes::Ellipsoid({0.15f, 0.09f, 0.05f}, 4), Rgb(0xD9483F), {.position = {0, 1.55f, 0.5f}});
  for (const float side : {-1.0f, 1.0f}) {
    mesh.Add(shapes::Sphere(0.09f, 4), kInk, {.position = {0.2f * side, 1.8f, 0.5f}})
        .Add(shapes::Capsule({0.35f * side, 1, 0}, {0.85f * side, 1.5f, 0.1f}, 0.13f, 0.16f, 5), skin);
  }
  return mesh.Build();
}

// Hops about with excitement.
AnimationRef Hopping() {
  // Two hops to a loop, peaking at 0.25 and 0.75, with a twist from side to side. Rising slows
  // towards the top and falling speeds up, as under gravity. The last keys equal the first, so the
  // loop closes without a jump.
  return Share(
      {.name = "Hop",
       .length = 1,
       .loops = true,
       .bones = {{.object = "Part",
                  .position = {{0, {}},
                               {0.25f, 0.6f * kUp, Ease::kOutQuad},
                               {0.5f, {}, Ease::kInQuad},
                               {0.75f, 0.6f * kUp, Ease::kOutQuad},
                               {1, {}, Ease::kInQuad}},
                  .rotation = {{0, Euler(0, -25, 9)}, {0.5f, Euler(0, 25, -9)}, {1, Euler(0, -25, 9)}}}}});
}

Template Person(int variant) {
  return {"Person", [mesh = PersonMesh(variant), hop = Hopping()](Object& object) {
            // Only this part hops and shrinks; the collider, body and shadow stay with the object.
            Object& look = AddPart(object.SetLayer(layer::kHuman), mesh);
            AddShadow(object, Vec2(1));
            // Each person gets a different pace, so a crowd does not hop in step.
            object.Add<Animator>(hop).speed = Rng().Range(0.8f, 1.3f);
            object.Add<CapsuleCollider>(0.55f, 2.3f, 1.15f * kUp).surface.bounce = 0.5f;
            // With every axis locked, a push can move a person but not tip one over.
            object.Add<Body>().lock_rotation = Axes::All();
            object.Add<Human>().knocked_out.Subscribe(object, [&object, &look] {
              PlaySound("whee", Rng().Range(1.1f, 1.5f), 0.7f);
              Burst(Effect::kStars, object.Position() + 2.0f * kUp, 2);
              // The shrinking ends 0.1 before kSecondsDown: if that were 3, it would run from 2.5
              // to 2.9.
              TweenScale(look, Vec3(0), 0.4f).Delay(Human::kSecondsDown - 0.5f).Easing(Ease::kInQuad);
            });
          }};
}

struct Piece {
  MeshRef mesh;  // about its own middle
  Vec3 position;
};

// The sound is kept as a bare pointer until a copy is made, so pass a string literal or something
// that lives as long as the template.
Template Breakable(std::string name, const char* sound, float radius, std::vector<Piece> pieces) {
  return {std::move(name), [=](Object& object) {
            object.SetLayer(layer::kProps);
            for (const Piece& piece : pieces) AddPart(object, piece.mesh, piece.position);
            AddShadow(object, Vec2(1.8f * radius));
            // The middle is at 1.5, below half the height, which sinks the rounded lower end into
            // the ground.
            object.Add<CapsuleCollider>(radius, 4, 1.5f * kUp);
            // A kinematic body is not moved by forces, so the prop stands firm when touched,
            // unlike those from Loose.
            object.Add<Body>().SetKinematic(true);
            Props& prop = object.Add<Props>();
            prop.CollisionSound = Sound(sound);
            prop.IsDetachChild = true;
            prop.DefaultStrength = 7;
            prop.broke.Subscribe(
                prop, [&object] { PlayEffect(EffectRecipe(Effect::kDust), object.Position() + kUp, 2.5f); });
          }};
}

Template Tree(Color leaves) {
  const auto ball = [leaves](float radius) {
    return MeshBuilder()
        .Add(shapes::Sphere(radius, 9), HeightGradient(leaves.Shaded(0.78f), -radius, leaves, radius / 2))
        .Build();
  };
  // The trunk mesh is lowered by half its length to centre it, then the piece is raised by the
  // same 1.2 to stand on the ground.
  return Breakable(
      "Tree", "rustle", 0.9f,
      {{Painted(shapes::Cylinder(0.3f, 2.4f, 0, 6), Rgb(0xB5753F), {.position = -1.2f * kUp}), 1.2f * kUp},
       {ball(1.25f), 3.6f * kUp},
       {ball(0.85f), {1, 2.8f, 0.3f}},
       {ball(0.85f), {-0.9f, 2.9f, -0.4f}}});
}

Template Lamp() {
  // The pole runs from -1.7 to 1.7 about its middle, so raised by 1.7 it ends at 3.4. The bulb
  // reaches down to 3.37 and thus leaves no gap.
  const MeshRef pole = Painted(shapes::Lathe({{0.36f, -1.7f}, {0.14f, -1}, {0.12f, 1.7f}}, 6), Rgb(0x4F7FD9));
  return Breakable("Lamp", "clang", 0.5f,
                   {{pole, 1.7f * kUp}, {Painted(shapes::Sphere(0.48f, 8), Rgb(0xFFF6A8)), 3.85f * kUp}});
}

Template BlockPile() {
  std::vector<Piece> blocks;
  for (const Vec3& at : {Vec3(-1.1f, 0.5f, 0), Vec3(0, 0.5f, 0), Vec3(1.1f, 0.5f, 0), Vec3(-0.55f, 1.52f, 0),
                         Vec3(0.55f, 1.52f, 0), Vec3(0, 2.54f, 0)})
    blocks.push_back({Painted(shapes::RoundedBox({1, 1, 0.7f}, 0.14f, 1), kToyPaints[blocks.size()]), at});
  return Breakable("Blocks", "crash", 1.3f, std::move(blocks));
}

// A prop that stays whole, and goes where it is pushed.
template <class Kind>
Template Loose(std::string name, const char* sound, MeshRef mesh) {
  return {std::move(name), [=](Object& object) {
            AddPart(object.SetLayer(layer::kProps), mesh);
            AddShadow(object, Vec2(1));
            // The part sits at the origin, so the bounds of its mesh fit the object as they are.
            object.Add<BoxCollider>(mesh->LocalBounds());
            object.Add<Body>();
            object.Add<Kind>().CollisionSound = Sound(sound);
          }};
}

MeshRef HydrantMesh() {
  return MeshBuilder()
      .Add(shapes::Lathe(
               {{0.6f, 0}, {0.42f, 0.25f}, {0.42f, 1.2f}, {0.56f, 1.25f}, {0.36f, 1.65f}, {0, 1.85f}}, 8),
           Rgb(0xFA4540))
      .Add(shapes::Capsule({-0.5f, 0.85f, 0}, {0.5f, 0.85f, 0}, 0.2f, 0.2f, 6), Rgb(0xFFDD55))
      .Build();
}

// The white band follows the slope about 0.025 outside the cone, enough to keep the two surfaces
// from flickering through each other.
MeshRef ConeMesh() {
  return MeshBuilder()
      .Add(shapes::Lathe({{0.7f, 0}, {0.48f, 0.15f}, {0.12f, 1.4f}, {0, 1.42f}}, 8), Rgb(0xFF8A2E))
      .Add(shapes::Lathe({{0.39f, 0.55f}, {0.29f, 0.9f}}, 8), kWhite)
      .Build();
}

}  // namespace

ToyBox MakeToys() {
  using enum Architecture;
  // The pile is listed twice, so an even draw from the clutter gives two piles to each cone.
  ToyBox toys{.trees = {Tree(Rgb(0x6FD648)), Tree(Rgb(0x46C468)), Tree(Rgb(0xFFB0D4))},
              .clutter = {BlockPile(), BlockPile(), Loose<Props>("Cone", "bonk", ConeMesh())},
              .lamp = Lamp(),
              .hydrant = Loose<FireHydrant>("Hydrant", "clang", HydrantMesh())};
  for (int paint = 0; paint < kToyPaintCount; ++paint) {
    // Even paints get a shop and odd ones a clock tower, so each paint adds three buildings.
    for (const Architecture style : {kCottage, paint % 2 ? kClockTower : kShop, kFlats})
      toys.buildings.push_back(Building(style, paint));
    toys.cars.push_back(Car(kToyPaints[paint]));
    toys.people.push_back(Person(paint));
  }
  return toys;
}

}  // namespace scenes::city
