/*
 * Registers the walk scenes and builds them from a table. Each row gets two calls: Prepare, which
 * returns a job that warms up the map, music and creatures, and Build, which makes the scene
 * itself. Build works in a fixed order, as the avatar needs the stage, the HUD needs the avatar's
 * abilities, and the herds and quests need the HUD. Both calls choose the avatar through
 * AvatarClass, so the creature warmed is the one built as long as the setting stays the same.
 */
#include "scenes/walk/walk_scenes.h"

#include "art/creature/figure.h"
#include "art/sound/sounds.h"
#include "platform/device/settings.h"
#include "scenes/walk/avatar_charm.h"
#include "scenes/walk/fly_scene.h"
#include "scenes/walk/herds.h"
#include "scenes/walk/quest_chain.h"
#include "scenes/walk/quest_things.h"
#include "scenes/walk/sea_dressing.h"
#include "scenes/walk/walk_camera.h"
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
  const char* music;
  std::array<Color, 2> main_colors;  // of its ground or water, and of its plants
  const char* usual_avatar;
  Wildlife wildlife;
};

// The callbacks keep references to these rows, so the table must have static storage. A to_meet or
// to_beat given here names one of the herds of its own row.
const Walk kWalks[] = {
    {"WalkScene",
     art::Region::kValley,
     "music_meadow",
     {Rgb(0x74CB50), Rgb(0x45A04A)},
     "TyrannosaurusMove",
     {.habitat = Habitat::kValley,
      .herds = {{"TriceratopsAI", Need::kFood, {{19, 44}, {28, 60}}},
                {"HadrosaursAI", Need::kWater, {{-16, 52}, {-27, 56}}},
                {"Pachy", Need::kSleep, {{-24, 28}}},
                {"Brach", Need::kWater, {{34, 112}}},
                {"TyrannosaurusAI", Need::kFood, {{135, 150}}},
                {"PterosaursAI", Need::kNone, {{-25, 110}}}},
      .to_meet = "HadrosaursAI",
      .to_beat = "Pachy"}},
    {"WalkScene2",
     art::Region::kCanyon,
     "music_jungle",
     {Rgb(0xF2C96B), Rgb(0x74CB50)},
     "TyrannosaurusMove",
     {.habitat = Habitat::kCanyon,
      .herds = {{"Styra", Need::kFood, {{-17, 44}, {-26, 58}}},
                {"Proto", Need::kSleep, {{16, 30}, {22, 38}}},
                {"Kent", Need::kWater, {{18, 58}}},
                {"Arge", Need::kWater, {{-30, 120}}},
                {"SpinosaurusAI", Need::kFood, {{150, 110}}},
                {"Quet", Need::kNone, {{25, 110}}}},
      .to_beat = "Proto"}},
    {"WalkSceneSea",
     art::Region::kSea,
     "music_sea",
     {Rgb(0x5FC4D9), Rgb(0x5FC060)},
     "RurevezavazoMove",
     {.habitat = Habitat::kSea,
      .herds = {{"RurevezavazoAI", Need::kFood, {{20, 62}, {-20, 95}, {22, 120}, {-45, 45}}, 3},
                {"Heli", Need::kNone, {{-17, 44}, {-24, 66}, {26, 88}, {-5, 125}, {48, 40}, {0, 150}}, 3}},
      .to_beat = "Heli"}},
};

// The class that the settings name, where it can live in this scene.
std::string AvatarClass(const Walk& walk) {
  const std::string& wanted = Service<Settings>().Get("avatar");
  // KindOf is reached only with a class from the list; an unknown setting ends here.
  if (std::ranges::count(AvatarClasses(), wanted) == 0) return walk.usual_avatar;
  const WayOfLife way = KindOf(wanted).way;
  const bool at_sea = walk.wildlife.habitat == Habitat::kSea;
  // Flyers go anywhere; the rest must match the water. A swimmer in the valley gives false ==
  // true, so the usual avatar comes instead, while a land animal there gives false == false and
  // stays.
  return way == WayOfLife::kFlyer || at_sea == (way == WayOfLife::kSwimmer) ? wanted : walk.usual_avatar;
}

// Standing, with idle 0, no attack and no repose: LookRoundWhenIdle takes this as its condition.
bool IsAtEase(const world::Creature& creature) {
  namespace param = world::param;
  const Animator& animator = *creature.anm;
  return animator.GetInt(param::kMove) == world::gait::kStand && animator.GetInt(param::kIdle) == 0 &&
         !animator.GetBool(param::kAttack) && creature.behavior != world::Behavior::kRepose;
}

world::Creature& AddAvatar(const WalkStage& stage, const CreatureKind& kind) {
  constexpr float kSwimmingHeight = 12;
  constexpr float kGreetingYaw = 232;  // the child is to see its face first, and clear of the buttons
  constexpr float kArmour = 2.5f;      // a small child needs time to notice a fight
  Vec3 place = stage.Spot({});
  // On land the ground height stands. At sea a swimmer starts 12 above the sea bed, and a flyer 12
  // above the water.
  if (stage.IsSea())
    place.y = kind.way == WayOfLife::kSwimmer ? place.y + kSwimmingHeight
                                              : *stage.Land().water_level + kSwimmingHeight;
  Object& avatar = Instantiate(AvatarTemplate(kind.name), place, Euler(0, kGreetingYaw, 0)).SetName("Avatar");
  // The animator's turn gets the body's own yaw, so that the two agree from the start.
  avatar.Get<Animator>()->SetFloat(world::param::kTurn, kGreetingYaw);
  avatar.Add<world::Player>().MoveSpeed = kind.move_speed;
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
  creature.ArmorMultiplier = kArmour;
  return creature;
}

void Build(const Walk& walk) {
  const WalkStage stage = BuildWalkStage(walk.region, walk.music);
  const CreatureKind& kind = KindOf(AvatarClass(walk));
  world::Creature& creature = AddAvatar(stage, kind);
  Object& avatar = creature.object();
  art::Figure& figure = *avatar.Get<art::Figure>();
  DressToBeSeen(figure, walk.main_colors);
  LookRoundWhenIdle(figure, [&creature] { return IsAtEase(creature); });
  FollowWithCamera(stage, avatar, kind);
  if (stage.IsSea()) DressSea(stage);

  // A creature that can't attack gets the jump button even if it can't jump. fly_or_land is left
  // out, which also leaves out the thirst bar.
  const WalkHud hud = BuildWalkHud(stage, avatar,
                                   {.attacks = creature.CanAttack,
                                    .grazes = creature.Herbivorous,
                                    .swims = creature.CanSwim,
                                    .jumps = creature.CanJump || !creature.CanAttack,
                                    .pitches = creature.CanFly});
  AddHerds(stage, walk.wildlife, avatar).PickUps = hud.pop_ups;
  // An avatar without an attack gets no creature to beat, as it could not win.
  AddQuestChain(
      stage, avatar, hud.hud,
      {.to_meet = walk.wildlife.to_meet, .to_beat = creature.CanAttack ? walk.wildlife.to_beat : ""});
}

// The avatar is chosen now and carried by value, so the returned job need not read the settings.
// Its tasks refer to that copy, so InParallel has to finish them before it returns.
std::function<void()> Prepare(const Walk& walk) {
  return [&walk, avatar = AvatarClass(walk)] {
    std::vector<std::function<void()>> tasks = {[&] { art::MapOf(walk.region); },
                                                [&] { art::WarmSound(walk.music); },
                                                [&] { WarmCreature(avatar); }, [] { WarmLook(kBabyLook); }};
    // Each task copies its name, since it runs after the loop variable is gone.
    for (const std::string& roamer : RoamersOf(walk.wildlife.habitat))
      tasks.push_back([roamer] { WarmCreature(roamer); });
    InParallel(tasks);
  };
}

}  // namespace

void RegisterWalkScenes(Scenes& scenes) {
  for (const Walk& walk : kWalks) {
    scenes.Register(walk.scene, {[&walk] { Build(walk); }, [&walk] { return Prepare(walk); }});
  }
  // The flying scene brings its own calls and has no row in the table.
  scenes.Register("FlyScene", FlyScene());
}

}  // namespace scenes
