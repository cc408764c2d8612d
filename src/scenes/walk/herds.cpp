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

// Swimmers all pass close by, so they must not all be touchy. A grazer never starts a fight (0 is no limit).
constexpr int kSwimmerAttackRange = 8;
constexpr int kGrazerAttackRange = 1;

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

// Places that go along with the camera, a good way ahead. Creatures that turn up there are met on the way,
// wherever the child is heading. An upright picture is narrow, so they lie near the line of sight; and at all
// distances, or a runner would meet everyone at once and then no one.
std::vector<Handle<Object>> AddPlacesAhead(Camera& camera) {
  constexpr Vec2 kPlaces[] = {{20, 115}, {10, 150}, {20, 195}, {8, 240}, {18, 290}, {6, 340}};
  std::vector<Handle<Object>> points;
  for (const Vec2& place : kPlaces) {
    for (const float side : {-1.0f, 1.0f})
      points.emplace_back(camera.object().AddChild("Ahead").SetLocalPosition({side * place.x, 0, place.y}));
  }
  return points;
}

Template Roamer(const std::string& class_name, bool to_meet, float water_level, const Route& route) {
  return {SpawnName(class_name), [=, plain = RoamerTemplate(class_name)](Object& root) {
            plain.build(root);
            Creature& creature = *root.Get<Creature>();
            creature.waterY = water_level;
            if (creature.CanSwim) creature.AttackRange = kSwimmerAttackRange;
            if (creature.Herbivorous && creature.CanAttack) creature.AttackRange = kGrazerAttackRange;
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
    constexpr int kHomesickness = 25;
    auto& spawner = *object().Get<world::SpawnManager>();
    for (const Herd& herd : herds_) {
      world::DinosState& entry =
          *std::ranges::find(spawner.Dinos, SpawnName(herd.class_name), &world::DinosState::DinoName);
      Object& home = object().AddChild("Home").SetPosition(stage_.Spot(herd.places[0]));
      for (const Vec2& place : herd.places) {
        Creature& member = *Enter(herd, place).Get<Creature>();
        ++entry.CurrentNumber;
        spawner.SetDinoState(member.object(), entry);
        Want(member, herd.need);
        if (Walks(herd.class_name)) member.PathEditor = {{.Waypoint = home, .Priority = kHomesickness}};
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
  if (!creature.CanFly && !creature.CanSwim) creature.PathEditor.clear();  // its last life's home
  BringToItsElement(creature, land);
  const auto need = static_cast<Need>(Rng().Range(0, static_cast<int>(Need::kNone) + 1));
  Want(creature, need == Need::kNone && !creature.Herbivorous && creature.CanWalk ? Need::kFood : need);
  PlayEffect(art::EffectRecipe(creature.CanSwim ? art::Effect::kBubbles : art::Effect::kDust),
             newcomer.Position(), glm::length(creature.boxscale));
}

}  // namespace

world::SpawnManager& AddHerds(const WalkStage& stage, const Wildlife& wildlife, Object& avatar) {
  Object& object = NewObject("Spawner");
  auto& spawner = object.Add<world::SpawnManager>();
  spawner.PlayerTrans = avatar;
  spawner.SpawnSize = 22;
  spawner.SpawnTime = 5;  // a running avatar soon leaves everyone behind
  const std::vector<Handle<Object>> ahead = AddPlacesAhead(stage.camera);
  const Route circuit = AddCircuit(avatar, stage.IsSea());
  for (const std::string& class_name : RoamersOf(wildlife.habitat)) {
    const auto herd = std::ranges::find(wildlife.herds, class_name, &Herd::class_name);
    const int count =
        herd == wildlife.herds.end() ? 1 : static_cast<int>(herd->places.size()) + herd->latecomers;
    spawner.Dinos.push_back({.DinoName = SpawnName(class_name),
                             .MinNumber = count,
                             .IsRandomPoint = false,
                             .SpawnerPoints = ahead,
                             .IsAutoHide = true});
    world::SharedEffectPool().Add(Roamer(class_name, class_name == wildlife.to_meet,
                                         *stage.Land().water_level, Walks(class_name) ? Route() : circuit));
  }
  spawner.spawned.Subscribe(spawner, [land = stage.map.land](Object& newcomer) { Welcome(newcomer, *land); });
  object.Add<OpeningCast>(stage, wildlife.herds);
  return spawner;
}

}  // namespace scenes
