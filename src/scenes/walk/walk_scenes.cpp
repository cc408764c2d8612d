#include "scenes/walk/walk_scenes.h"

#include "art/sound/sounds.h"
#include "platform/device/settings.h"
#include "platform/render/free_look_camera.h"
#include "scenes/walk/fly_scene.h"
#include "scenes/walk/herds.h"
#include "scenes/walk/quest_chain.h"
#include "scenes/walk/quest_things.h"
#include "scenes/walk/sea_dressing.h"
#include "scenes/walk/walk_hud.h"
#include "world/creature.h"
#include "world/player.h"
#include "world/step_controller.h"

namespace scenes {

using namespace platform;

namespace {

struct Walk {
  const char* scene;
  art::Region region;
  Habitat habitat;
  const char* music;
  const char* usual_avatar;
  // The first is the one to say hello to, and the second the one to tussle with.
  std::vector<Herd> herds;
};

const Walk kWalks[] = {
    {"WalkScene",
     art::Region::kValley,
     Habitat::kValley,
     "music_meadow",
     "TyrannosaurusMove",
     {{"TriceratopsAI", {{16, 46}, {26, 60}}},
      {"Pachy", {{-26, 30}}},
      {"HadrosaursAI", {{-14, 56}, {-25, 62}}},
      {"Brach", {{30, 112}}},
      {"TyrannosaurusAI", {{105, 120}}},
      {"PterosaursAI", {{-5, 95}}}}},
    {"WalkScene2",
     art::Region::kCanyon,
     Habitat::kCanyon,
     "music_jungle",
     "TyrannosaurusMove",
     {{"Styra", {{-14, 44}, {-24, 58}}},
      {"Proto", {{14, 32}, {21, 38}}},
      {"Kent", {{16, 62}}},
      {"Arge", {{-26, 120}}},
      {"SpinosaurusAI", {{115, 95}}},
      {"Quet", {{10, 95}}}}},
    {"WalkSceneSea",
     art::Region::kSea,
     Habitat::kSea,
     "music_sea",
     "RurevezavazoMove",
     {{"RurevezavazoAI", {{18, 60}, {-40, 110}, {70, -30}, {-80, 20}, {30, 150}}, true},
      {"Heli", {{-16, 48}, {-26, 62}, {45, 90}, {-60, -50}, {90, 40}, {0, -90}}, true}}},
};

// The class that the settings name, where it can live in this scene.
std::string AvatarClass(const Walk& walk) {
  const std::string& wanted = Service<Settings>().Get("avatar");
  if (std::ranges::count(AvatarClasses(), wanted) == 0) return walk.usual_avatar;
  const WayOfLife way = KindOf(wanted).way;
  const bool at_sea = walk.habitat == Habitat::kSea;
  return way == WayOfLife::kFlyer || at_sea == (way == WayOfLife::kSwimmer) ? wanted : walk.usual_avatar;
}

world::Creature& AddAvatar(const WalkStage& stage, const CreatureKind& kind) {
  constexpr float kSwimmingHeight = 12;
  Vec3 place = stage.Spot({});
  if (stage.IsSea())
    place.y = kind.way == WayOfLife::kSwimmer ? place.y + kSwimmingHeight
                                              : *stage.Land().water_level + kSwimmingHeight;
  Object& avatar = Instantiate(AvatarTemplate(kind.name), place).SetName("Avatar");
  avatar.Add<world::Player>().MoveSpeed = kind.move_speed;
  DrapeShadows(avatar, stage.map.land);
  // Some pick-ups know the player by a collider's tag, and the root's must stay "Creature".
  for (Collider* collider : avatar.AllInChildren<Collider>()) {
    if (&collider->object() != &avatar) collider->object().SetTag(world::kPlayerTag);
  }
  if (auto* steps = avatar.Get<world::StepController>()) {
    steps->StepSounds = {art::Sound("step_grass"), art::Sound("step_sand"),
                         art::Sound("step_rock")};  // by art::Soil
    steps->CanUse = !stage.IsSea();
  }
  world::Creature& creature = *avatar.Get<world::Creature>();
  creature.waterY = *stage.Land().water_level;
  return creature;
}

void FollowWithCamera(Camera& camera, Object& avatar, const CreatureKind& kind) {
  auto& orbit = camera.object().Add<FreeLookCamera>();
  orbit.target = avatar;
  orbit.look_height = 1.05f * kind.height + 1;
  orbit.distance = 12 + 1.7f * kind.height + 0.55f * kind.length;
  orbit.lowest_pitch = -8;
  orbit.highest_pitch = 42;
  orbit.vertical = 0.4f;
  orbit.ground_clearance = 2;
}

void Build(const Walk& walk) {
  const WalkStage stage = BuildWalkStage(walk.region, walk.music);
  const CreatureKind& kind = KindOf(AvatarClass(walk));
  world::Creature& creature = AddAvatar(stage, kind);
  Object& avatar = creature.object();
  FollowWithCamera(stage.camera, avatar, kind);
  if (stage.IsSea()) DressSea(stage);

  const WalkHud hud = BuildWalkHud(stage, avatar,
                                   {.attacks = creature.CanAttack,
                                    .grazes = creature.Herbivorous,
                                    .jumps = creature.CanJump || !creature.CanAttack,
                                    .pitches = creature.CanFly});
  AddHerds(stage, walk.habitat, walk.herds, avatar).PickUps = hud.pop_ups;
  AddQuestChain(stage, avatar, hud.hud,
                {.to_meet = SpawnName(walk.herds[0].class_name),
                 .to_beat = creature.CanAttack ? SpawnName(walk.herds[1].class_name) : ""});
}

std::function<void()> Prepare(const Walk& walk) {
  return [&walk, avatar = AvatarClass(walk)] {
    art::MapOf(walk.region);
    WarmLook(kBabyLook);
    WarmCreature(avatar);
    for (const std::string& roamer : RoamersOf(walk.habitat)) WarmCreature(roamer);
  };
}

}  // namespace

void RegisterWalkScenes(Scenes& scenes) {
  for (const Walk& walk : kWalks) {
    scenes.Register(walk.scene, {[&walk] { Build(walk); }, [&walk] { return Prepare(walk); }});
  }
  scenes.Register("FlyScene", FlyScene());
}

}  // namespace scenes
