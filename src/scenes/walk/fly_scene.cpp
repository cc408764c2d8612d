/*
 * Puts together the island scene and prepares what it needs. Build makes the stage first, since
 * the rest is placed on its land, then the avatar, to which the camera, the display, the spawner
 * and the quests are tied. Enemies wait in zones around their homes, while wanderers and water
 * have lists of points. Warm goes through the same tables of packs and flocks, so a new entry
 * there is also loaded ahead.
 */
#include "scenes/walk/fly_scene.h"

#include "art/sound/sounds.h"
#include "scenes/walk/fly_cast.h"
#include "scenes/walk/quest_chain.h"
#include "scenes/walk/quest_things.h"
#include "scenes/walk/walk_hud.h"
#include "world/effect_pool.h"
#include "world/flying/player_move_controller.h"
#include "world/spawning/spawn_points.h"

namespace scenes {

using namespace platform;

constexpr char kMusic[] = "music_jungle";
namespace {

struct Pack {
  EnemyKind kind;
  int count;
  Vec2 home;  // from the start
};

// Each pack appears when the player first comes within kZoneRadius of its home.
constexpr float kZoneRadius = 170;
// The first pack is also the one that the quest chain asks the player to beat, so changing the
// order changes the quest.
const Pack kPacks[] = {{{"Dilo", 7, 30}, 2, {35, 105}},
                       {{"Carn", 9, 50}, 2, {190, 170}},
                       {{"Spino", 11, 80}, 1, {-150, 250}},
                       {{"Bary", 9, 50}, 2, {-170, -90}},
                       {{"Rap", 6, 30}, 3, {170, -130}}};

struct Flock {
  const char* look;
  float height;
  std::vector<Vec2> spots;
};
const Flock kFlocks[] = {{"Brach", 20, {{-25, 170}, {130, 20}, {-120, -30}}},
                         {"Steg", 6.5f, {{-16, 52}, {90, 220}, {-200, 100}}},
                         {"Para", 8, {{14, 64}, {24, 76}, {30, -120}, {-100, 280}}}};

// Turns offsets from the start into child objects of `parent`, and returns handles to them in the
// same order.
std::vector<Handle<Object>> AddPoints(Object& parent, const WalkStage& stage,
                                      const std::vector<Vec2>& spots) {
  std::vector<Handle<Object>> points;
  for (const Vec2& spot : spots) points.emplace_back(parent.AddChild("Point").SetPosition(stage.Spot(spot)));
  return points;
}

world::SpawnManager& AddEnemies(const WalkStage& stage, Object& avatar) {
  Object& object = NewObject("Spawner");
  auto& spawner = object.Add<world::SpawnManager>();
  spawner.PlayerTrans = avatar;
  spawner.MaxPos = 700;
  spawner.SpawnSize = 25;
  for (const Pack& pack : kPacks) {
    const Template enemy = EnemyTemplate(pack.kind, stage.map.land);
    // The spawner's entry below knows the enemy only by its name, so the pool has to be given the
    // template under that name.
    world::SharedEffectPool().Add(enemy);
    Object& home = object.AddChild("Zone").SetPosition(stage.Spot(pack.home));
    home.Add<SphereCollider>(kZoneRadius).trigger = true;
    auto& zone = home.Add<world::DinoSpawnManager>();
    zone.Manager = spawner;
    // Taken before the entry is added, so it is that entry's index: the third pack finds two
    // entries and gets 2. Adding first would point each zone one too far.
    zone.SpawnIndex = static_cast<int>(spawner.Dinos.size());
    spawner.Dinos.push_back(
        {.DinoName = enemy.name, .MinNumber = pack.count, .IsRandomPoint = false, .SpawnerPoints = {home}});
  }
  return spawner;
}

void AddWanderers(const WalkStage& stage) {
  for (const Flock& flock : kFlocks) {
    Object& object = NewObject("Flock");
    auto& placer = object.Add<world::SpawnDino>();
    placer.Dinos = WandererTemplate(flock.look, flock.height, stage.map.land);
    placer.RandomPoint = AddPoints(object, stage, flock.spots);
  }
}

void AddWaterPoints(const WalkStage& stage) {
  Object& object = NewObject("WaterPoints");
  auto& water = object.Add<world::RandomWater>();
  water.WaterPoint = WaterPoint();
  water.RandomPoint = AddPoints(
      object, stage, {{-14, 80}, {12, 130}, {-10, 30}, {30, -40}, {8, 105}, {-50, 45}, {60, 40}, {-40, 180}});
}

void Build() {
  const WalkStage stage = BuildWalkStage(art::Region::kIsland, kMusic);
  Object& avatar = Instantiate(FlyingPlayerTemplate(stage.map.land), stage.Spot({}) + kUp);
  constexpr Vec3 kBehind{0, 14, -25};
  // As a child of the avatar, the camera follows its moves and turns without further code.
  stage.camera.object().SetParent(&avatar).SetLocalPosition(kBehind);
  // The sign is turned because kBehind.z is negative: the distance passed is 25.
  KeepViewClear(stage, -kBehind.z);

  auto& flyer = *avatar.Get<world::PlayerMoveController>();
  // The button's action holds a reference to the controller, so the avatar must live as long as
  // the display can call it.
  const WalkHud hud = BuildWalkHud(stage, avatar, {.fly_or_land = [&flyer] { flyer.FlyLand(); }});
  world::SpawnManager& spawner = AddEnemies(stage, avatar);
  spawner.PickUps = hud.pop_ups;
  AddWanderers(stage);
  AddWaterPoints(stage);
  AddQuestChain(stage, avatar, hud.hud, {.to_beat = kPacks[0].kind.look});
}

void Warm() {
  std::vector<std::function<void()>> tasks = {[] { art::MapOf(art::Region::kIsland); },
                                              [] { art::WarmSound(kMusic); }};
  // Each task gets its own copy of the name, because it runs only after these loops have ended.
  const auto add = [&](std::string look) { tasks.push_back([look] { WarmLook(look); }); };
  for (const char* look : {kFlyingPlayerLook, kBabyLook}) add(look);
  for (const Pack& pack : kPacks) add(pack.kind.look);
  for (const Flock& flock : kFlocks) add(flock.look);
  // The tasks may run side by side, so none may count on another having finished.
  InParallel(tasks);
}

}  // namespace

SceneRecipe FlyScene() {
  // The second function does no loading itself; it hands back Warm for the caller to run.
  return {Build, [] { return Warm; }};
}

}  // namespace scenes
