#include "scenes/walk/herds.h"

#include "art/effects/effects.h"
#include "platform/ui/minimap.h"
#include "platform/ui/palette.h"
#include "scenes/walk/quest_chain.h"
#include "world/creature.h"
#include "world/effect_pool.h"
#include "world/scenery/fitting.h"

namespace scenes {

using namespace platform;
using world::Creature;

namespace {

constexpr int kSwimmerAttackRange = 8;

bool Walks(const std::string& class_name) {
  const WayOfLife way = KindOf(class_name).way;
  return way == WayOfLife::kGrazer || way == WayOfLife::kHunter;
}

using Route = std::vector<Creature::PathEntry>;

// A ring of waypoints that moves with the avatar, so that flyers and swimmers keep crossing the picture.
Route AddCircuit(Object& avatar, bool at_sea) {
  constexpr int kPoints = 5;
  constexpr float kRadius = 52;
  constexpr int kLoyalty = 65;
  Object& ring = NewObject("Circuit").SetPosition(avatar.Position());
  auto& follower = ring.Add<world::FollowObject>();
  follower.m_Target = avatar;
  follower.m_TranslateYPosition = at_sea;
  Route route;
  for (int i = 0; i < kPoints; ++i) {
    const Vec3 place = Euler(0, 360.0f * i / kPoints, 0) * kForward * kRadius + kUp * (at_sea ? 3.0f : 24.0f);
    route.push_back({.Waypoint = ring.AddChild("Waypoint").SetLocalPosition(place),
                     .Type = at_sea ? Creature::PathType::Walk : Creature::PathType::Run,
                     .Priority = kLoyalty});
  }
  return route;
}

Template Roamer(const std::string& class_name, bool to_meet, float water_level, const Route& route) {
  return {SpawnName(class_name), [=, plain = RoamerTemplate(class_name)](Object& root) {
            plain.build(root);
            Creature& creature = *root.Get<Creature>();
            creature.waterY = water_level;
            // They all pass close by, so they must not all be touchy.
            if (creature.CanSwim) creature.AttackRange = kSwimmerAttackRange;
            creature.PathEditor = route;
            creature.nextPath = Rng().Range(0, static_cast<int>(route.size()));
            root.Add<MapMarker>(creature.Herbivorous ? palette::kYellow : palette::kRed);
            // The quest arrow must not lead to one that is out of reach.
            if (!creature.CanFly) root.Add<QuestSender>(CreatureMessages(to_meet));
          }};
}

void Want(Creature& creature, Need need) {
  const float little = Rng().Range(2.0f, 12.0f);
  if (need == Need::kFood) creature.Food = little;
  if (need == Need::kWater) creature.Water = little;
  if (need == Need::kSleep) creature.Stamina = little;
}

// Puts the herds in their places as the scene starts, so that the first picture is not empty.
class OpeningCast : public Component {
 public:
  OpeningCast(const WalkStage& stage, std::vector<Herd> herds) : stage_(stage), herds_(std::move(herds)) {}

  void OnStart() override {
    auto& spawner = *object().Get<world::SpawnManager>();
    for (size_t i = 0; i < herds_.size(); ++i) {
      for (const Vec2& place : herds_[i].places) {
        Object& member = Enter(herds_[i], place);
        ++spawner.Dinos[i].CurrentNumber;
        spawner.SetDinoState(member, spawner.Dinos[i]);
        Want(*member.Get<Creature>(), herds_[i].need);
      }
    }
  }

 private:
  // Each looks across the picture and a little toward the camera.
  Object& Enter(const Herd& herd, Vec2 place) const {
    constexpr float kCruisingHeight = 14;
    const float lift = Walks(herd.class_name) ? 0 : kCruisingHeight;
    const float yaw = (place.x < 0 ? 115.0f : 245.0f) + Rng().Range(-25.0f, 25.0f);
    Object& member = *world::SharedEffectPool().Spawn(SpawnName(herd.class_name),
                                                      stage_.Spot(place) + kUp * lift, Euler(0, yaw, 0));
    member.Get<Animator>()->SetFloat(world::param::kTurn, yaw);
    return member;
  }

  WalkStage stage_;
  std::vector<Herd> herds_;
};

// The spawner drops creatures anywhere: a small walker would drown in a lake, and a swimmer strand on an
// island.
void BringToItsElement(Creature& creature, const art::Land& land) {
  constexpr float kFarthest = 300;
  constexpr float kGoldenAngle = 137.5f;
  constexpr float kSwimmingDepth = 12;
  const Vec3 dropped = creature.Position();
  const float water = *land.water_level;
  for (float reach = 0; reach < kFarthest; reach += 1) {
    Vec3 place = dropped + Euler(0, reach * kGoldenAngle, 0) * kForward * reach;
    const float ground = land.terrain->GroundY(place);
    if (creature.CanSwim ? ground > water - kSwimmingDepth : ground < water + 1) continue;
    place.y = creature.CanSwim ? (ground + water) / 2 : ground + 1;
    creature.object().SetPosition(place);
    return;
  }
}

void Welcome(Object& newcomer, const art::Land& land) {
  Creature& creature = *newcomer.Get<Creature>();
  BringToItsElement(creature, land);
  Want(creature, static_cast<Need>(Rng().Range(0, static_cast<int>(Need::kNone) + 1)));
  PlayEffect(art::EffectRecipe(creature.CanSwim ? art::Effect::kBubbles : art::Effect::kDust),
             newcomer.Position(), glm::length(creature.boxscale));
}

}  // namespace

world::SpawnManager& AddHerds(const WalkStage& stage, const Wildlife& wildlife, Object& avatar) {
  Object& object = NewObject("Spawner");
  auto& spawner = object.Add<world::SpawnManager>();
  spawner.PlayerTrans = avatar;
  spawner.RandomSize = 190;
  spawner.SpawnSize = 22;
  for (const Herd& herd : wildlife.herds) {
    spawner.Dinos.push_back(
        {.DinoName = SpawnName(herd.class_name),
         .MinNumber = static_cast<int>(herd.places.size()),
         .IsRandomPoint = herd.follows,
         .SpawnerPoints = {object.AddChild("Home").SetPosition(stage.Spot(herd.places[0]))},
         .IsAutoHide = true});
  }
  const Route circuit = AddCircuit(avatar, stage.IsSea());
  for (const std::string& class_name : RoamersOf(wildlife.habitat)) {
    constexpr int kHomesickness = 25;
    const auto herd = std::ranges::find(wildlife.herds, class_name, &Herd::class_name);
    Route route;
    if (herd == wildlife.herds.end()) {
      spawner.Dinos.push_back({.DinoName = SpawnName(class_name), .IsAutoHide = true});
    } else {
      route = {{.Waypoint = spawner.Dinos[herd - wildlife.herds.begin()].SpawnerPoints[0],
                .Priority = kHomesickness}};
    }
    if (!Walks(class_name)) route = circuit;
    world::SharedEffectPool().Add(
        Roamer(class_name, class_name == wildlife.to_meet, *stage.Land().water_level, route));
  }
  spawner.spawned.Subscribe(spawner, [land = stage.map.land](Object& newcomer) { Welcome(newcomer, *land); });
  object.Add<OpeningCast>(stage, wildlife.herds);
  return spawner;
}

}  // namespace scenes
