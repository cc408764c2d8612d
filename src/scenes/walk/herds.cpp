#include "scenes/walk/herds.h"

#include "art/effects/effects.h"
#include "platform/ui/minimap.h"
#include "platform/ui/palette.h"
#include "scenes/walk/quest_chain.h"
#include "world/creature.h"
#include "world/effect_pool.h"

namespace scenes {

using namespace platform;

namespace {

Template Roamer(const std::string& class_name, const art::LandRef& land) {
  return {SpawnName(class_name), [plain = RoamerTemplate(class_name), land](Object& root) {
            plain.build(root);
            world::Creature& creature = *root.Get<world::Creature>();
            creature.waterY = *land->water_level;
            root.Add<MapMarker>(creature.Herbivorous ? palette::kYellow : palette::kRed);
            root.Add<QuestSender>(CreatureMessages());
            DrapeShadows(root, land);
          }};
}

// Puts the herds in their places as the scene starts, so that the first picture is not empty.
class OpeningCast : public Component {
 public:
  OpeningCast(const WalkStage& stage, std::vector<Herd> herds) : stage_(stage), herds_(std::move(herds)) {}

  void OnStart() override {
    auto& spawner = *object().Get<world::SpawnManager>();
    for (size_t i = 0; i < herds_.size(); ++i) {
      world::DinosState& entry = spawner.Dinos[i];
      for (const Vec2& place : herds_[i].places) {
        const float yaw = (place.x < 0 ? 130.0f : 230.0f) + Rng().Range(-35.0f, 35.0f);
        Object& creature =
            *world::SharedEffectPool().Spawn(entry.DinoName, Lair(herds_[i], place), Euler(0, yaw, 0));
        creature.Get<Animator>()->SetFloat(world::param::kTurn, yaw);
        ++entry.CurrentNumber;
        spawner.SetDinoState(creature, entry);
      }
    }
  }

 private:
  Vec3 Lair(const Herd& herd, Vec2 place) const {
    constexpr float kCruisingHeight = 14;
    const WayOfLife way = KindOf(herd.class_name).way;
    return stage_.Spot(place) +
           kUp * (way == WayOfLife::kSwimmer || way == WayOfLife::kFlyer ? kCruisingHeight : 0);
  }

  WalkStage stage_;
  std::vector<Herd> herds_;
};

}  // namespace

world::SpawnManager& AddHerds(const WalkStage& stage, Habitat habitat, const std::vector<Herd>& herds,
                              Object& avatar) {
  Object& object = NewObject("Spawner");
  auto& spawner = object.Add<world::SpawnManager>();
  spawner.PlayerTrans = avatar;
  spawner.RandomSize = 240;
  spawner.SpawnSize = 22;
  for (const Herd& herd : herds) {
    spawner.Dinos.push_back(
        {.DinoName = SpawnName(herd.class_name),
         .MinNumber = static_cast<int>(herd.places.size()),
         .IsRandomPoint = herd.follows,
         .SpawnerPoints = {object.AddChild("Home").SetPosition(stage.Spot(herd.places[0]))},
         .IsAutoHide = herd.follows});
  }
  for (const std::string& class_name : RoamersOf(habitat)) {
    world::SharedEffectPool().Add(Roamer(class_name, stage.map.land));
    if (std::ranges::count(herds, class_name, &Herd::class_name) > 0) continue;
    spawner.Dinos.push_back({.DinoName = SpawnName(class_name), .IsAutoHide = true});
  }
  spawner.spawned.Subscribe(spawner, [](Object& creature) {
    const float size = glm::length(creature.Get<world::Creature>()->boxscale);
    PlayEffect(art::EffectRecipe(art::Effect::kDust), creature.Position(), size);
  });
  object.Add<OpeningCast>(stage, herds);
  return spawner;
}

}  // namespace scenes
