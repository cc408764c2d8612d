#include "app/services/player_prefs_key.h"
#include "minigames/arcade/city/area_damage.h"
#include "minigames/arcade/city/destructible_building.h"
#include "minigames/arcade/city/extensions.h"
#include "minigames/arcade/city/human.h"
#include "minigames/arcade/city/loader.h"
#include "minigames/arcade/city/lod_set.h"
#include "minigames/arcade/city/props.h"
#include "minigames/arcade/city/vehicle.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "support/test_engine.h"

namespace {

using namespace minigames::DestroySpace;
using namespace platform;

class Town : public testing::Test {
 protected:
  // With no gravity, bodies stay where a test puts them and move only when something pushes them.
  // Spawned effects are later looked up by the last part of their path, not by the template name
  // "Made".
  Town() {
    SetGravity({});
    for (const char* path : {"UI/AddCoin", "Effects/Water_Prefab", "Effects/ExplosionSmall_Prefab",
                             "Effects/VehicleSmoke_prefab", "Effects/VehicleFire_prefab"})
      Service<TemplateLibrary>().Add(std::string("Prefabs/") + path, {"Made", [](Object&) {}});
    Service<AreaDamageManager>().Initialize();
    Service<DestructibleManager>().Initialize();
  }
  // Adds a condition to each test in the fixture: whatever it provokes, including failed loads,
  // must not count as an engine error.
  ~Town() override { EXPECT_EQ(engine_.Errors(), 0); }

  static MeshRef Box(Vec3 size = Vec3(1)) { return Mesh::Make(shapes::RoundedBox(size, 0.1f)); }

  template <class T>
  static T& Place(int on_layer, Vec3 position = {}) {
    Object& object = NewObject("Thing").SetLayer(on_layer).SetPosition(position);
    object.Add<SphereCollider>(0.1f);
    object.Add<Body>();
    return object.Add<T>();
  }

  // The nested VanSmoke child is the point to which smoke and fire get attached; the tests look
  // for the effects under that name.
  static Vehicle& Car(float health, Vec3 position = {}) {
    Vehicle& car = Place<Vehicle>(layer::kVehicles, position);
    car.health = health;
    car.object().Add<MeshView>(Box());
    car.object().AddChild("Bonnet").AddChild("VanSmoke");
    return car;
  }

  static ProjectileData Kick(float damage, ContactKind kind = ContactKind::kStart) {
    return {.sourceName = kPlayerSource, .damage = damage, .CollsionType = kind};
  }
  // A fresh player holds 200 coins, so this is zero until something pays.
  static int Earned() { return app::PlayerPrefsKey::GetGameCoins() - 200; }

  testing_support::TestEngine engine_;
};

TEST_F(Town, ABuildingShakesForTheCreatureOnlyThenSinksAndPaysOnce) {
  Object& object = NewObject("Building");
  const Object& mesh = AddMesh(object, "Mesh", Box({4, 8, 4})).object();
  // A handle, unlike a reference, can be tested after the object is gone, which the end of this
  // test relies on.
  const Handle<DestructibleBuilding> building = object.Add<DestructibleBuilding>();
  engine_.Wait(2);
  // No source name is given, so the hit is not the player's and must not wake the building.
  building->Damage({.damage = 10});
  EXPECT_EQ(building->state, DestructibleBuilding::State::INACTIVE);

  building->Damage(Kick(20));
  building->Damage(Kick(20, ContactKind::kStay));
  EXPECT_EQ(building->destructibleData.health, 70);
  engine_.Frames(2);
  // The shake moves the mesh child 0.3 from its place, and the child must be exactly back at zero
  // once the shake is over.
  EXPECT_NEAR(glm::length(mesh.Position()), 0.3f, 1e-4f);
  engine_.Wait(1.1f);
  EXPECT_EQ(mesh.Position(), Vec3());

  building->Damage(Kick(70, ContactKind::kStay));
  int blasts = 0;
  for (int frame = 0; frame < 55; ++frame) {
    engine_.Frames();
    // Kicks go on through the whole collapse, to show that a building already falling neither
    // restarts nor pays a second time.
    building->Damage(Kick(20));
    if (const Object* blast = FindObject("ExplosionSmall_Prefab")) {
      const Vec3 offset = glm::abs(blast->Position() - object.Position());
      // The building is 4 wide, so its walls are 2 from the centre; a blast lies 4.5 out along x
      // or z, clear of them.
      EXPECT_NEAR(std::max(offset.x, offset.z), 4.5f, 1e-3f);
      ++blasts;
    }
  }
  // One blast in about five frames: 55 / 5 = 11. The payment comes only when the building has
  // sunk.
  EXPECT_NEAR(blasts, 11, 1);
  EXPECT_EQ(Earned(), 0);
  engine_.Wait(0.4f);
  EXPECT_FALSE(building);
  EXPECT_EQ(Earned(), 5);
}

TEST_F(Town, ACarSmokesBurnsDownAndSetsOffItsNeighbour) {
  Vehicle& car = Car(41);
  const Vehicle& neighbour = Car(5, 4.0f * kRight);
  const Handle<Object> wheel = AddMesh(car.object(), "Wheel", Box()).object().SetLocalPosition(-kRight);
  // 41 - 30 leaves 11, enough damage for smoke but not yet for fire. The car still stands after
  // 10.5 seconds and is gone after 12, which fits a loss of one point a second.
  car.Damage(Kick(30));
  EXPECT_TRUE(FindObject("VanSmoke/VehicleSmoke_prefab"));
  EXPECT_FALSE(FindObject("VehicleFire_prefab"));
  engine_.Wait(10.5f);
  EXPECT_TRUE(FindObject("VanSmoke/VehicleFire_prefab"));
  EXPECT_FALSE(car.destroyed);
  engine_.Wait(1.5f);
  EXPECT_TRUE(car.destroyed && neighbour.destroyed);
  // Loose parts are moved out of the car to a shared parent and cleared from there later, so the
  // wheel outlives the explosion for a while.
  EXPECT_EQ(wheel->Parent()->Name(), "Debris");
  engine_.Wait(6);
  EXPECT_FALSE(wheel);
  EXPECT_EQ(Earned(), 0);
}

TEST_F(Town, AnExplosionHitsOnceWeakensAsItGrowsAndKeepsToItsLayers) {
  Vehicle& car = Car(100, 30.0f * kRight);
  // The car's own body is 30 away, but this child's collider is 1 from the blast, so the hit has
  // to find its way up to the vehicle. Health of 90 means that it was charged once, however many
  // frames the blast kept touching it.
  car.object().AddChild("Trailer").SetLayer(layer::kVehicles).SetPosition(kRight).Add<SphereCollider>();
  const Body& near = *Place<Human>(layer::kHuman, 5.0f * kForward).object().Get<Body>();
  const Body& far = *Place<Human>(layer::kHuman, -11.0f * kForward).object().Get<Body>();
  const Human& beyond_its_layers = Place<Human>(layer::kEnemies, -kRight);
  Service<AreaDamageManager>().AddAreaDamage("Small", {});
  engine_.Wait(0.5f);
  EXPECT_EQ(car.health, 90);
  // Both humans are struck and lose their component, yet only the one 5 away is thrown; at 11 the
  // blast has grown too weak. The bodies remain, so their damping can still be read.
  EXPECT_FALSE(near.object().Get<Human>() || far.object().Get<Human>());
  EXPECT_GT(near.linear_damping, 0) << "thrown";
  EXPECT_EQ(far.linear_damping, 0) << "not thrown";
  EXPECT_EQ(beyond_its_layers.health, 100);
  EXPECT_TRUE(FindObject("Effects")->Children().empty());
}

TEST_F(Town, APropPaysOnceAndAHydrantForEveryHitThatCounts) {
  Props& prop = Place<Props>(layer::kProps, 50.0f * kRight);
  prop.IsDetachChild = true;
  const Object& piece = AddMesh(prop.object(), "Piece", Box()).object();
  prop.Damage(Kick(100));
  // The second kick meets a prop already broken and adds nothing.
  prop.Damage(Kick(100));
  EXPECT_EQ(Earned(), 5);

  FireHydrant& hydrant = Place<FireHydrant>(layer::kProps);
  engine_.Wait(1.1f);
  EXPECT_GT(piece.Position().y, 1);
  // A lasting contact reports on each frame but counts only now and then: of 40 reports three pay,
  // 3 * 5 = 15.
  for (int frame = 0; frame < 40; ++frame) {
    hydrant.Damage(Kick(100, ContactKind::kStay));
    engine_.Frames();
  }
  EXPECT_EQ(Earned(), 5 + 15);

  NewObject("Wall").SetPosition(2.0f * kForward).Add<BoxCollider>().surface = Surface::Springy();
  // At 3 units a second the hydrant reaches the wall within the second waited.
  hydrant.object().Get<Body>()->SetVelocity(3.0f * kForward);
  engine_.Wait(1);
  EXPECT_EQ(std::ranges::count(AllObjects(), "Water_Prefab", &Object::Name), 1);
}

TEST_F(Town, SimpleDebrisFliesUpAndStaysOnlyWithANegativeLifetime) {
  const Handle<Destructible> kept = Place<Destructible>(layer::kDestructibles);
  const Handle<Destructible> cleared = Place<Destructible>(layer::kDestructibles, 9.0f * kRight);
  // A negative lifetime means that the debris is never cleared; the other piece keeps the default
  // and is gone by 3.2 seconds.
  kept->destructibleData.lifetime = -1;
  kept->Damage(Kick(100));
  cleared->Kill();
  engine_.Wait(3.2f);
  EXPECT_GT(kept->object().Position().y, 10);
  EXPECT_FALSE(cleared);
}

TEST_F(Town, SceneToolsClimbCopyAndLoad) {
  Object* deep = &NewObject("0").SetLayer(3);
  for (int depth = 1; depth <= 20; ++depth) deep = &deep->AddChild(std::to_string(depth)).SetLayer(3);
  // All 21 objects share the layer, so only a limit on the climb can stop it: 15 steps up from
  // "20" is "5".
  EXPECT_EQ(ObjectExtensions::FindTopParentInCurrentLayer(*deep, 3).Name(), "5");

  LodSet& tool = NewObject("Tool").Add<LodSet>();
  tool.CanSet = true;
  tool.Parent = NewObject("Fine");
  tool.Parent2 = NewObject("Coarse").SetPosition(kUp);
  AddMesh(*tool.Parent, "House", Box()).object().SetPosition({1, 2, 3});
  engine_.Frames();
  // Coarse has no House yet, so the tool can only report it; the next frame, with a namesake
  // present, moves that one into place.
  EXPECT_TRUE(engine_.Logged("Count == 1"));
  const Object& copy = tool.Parent2->AddChild("House");
  engine_.Frames();
  // The world position is copied, not the local one: Coarse is one unit higher, and a copied local
  // position would give (1, 3, 3).
  EXPECT_EQ(copy.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(DestructibleManager::AddDestructiblesFromChildren(*tool.Parent, {}).size(), 1u);

  NewObject("Camera").SetPosition(-9.0f * kForward).Add<Camera>();
  EXPECT_TRUE(ObjectExtensions::IsInView(copy));
  EXPECT_FALSE(ObjectExtensions::IsInView(NewObject("Behind").SetPosition(-20.0f * kForward)));

  Service<Resources>().by_path["Audio/Note"] = std::string("not a sound");
  EXPECT_EQ(Loader::LoadTextFile("Audio/Note"), "not a sound");
  EXPECT_FALSE(Loader::LoadAudio("Note"));
  EXPECT_FALSE(Loader::LoadEffect("Missing", {}, true));
}

}  // namespace
