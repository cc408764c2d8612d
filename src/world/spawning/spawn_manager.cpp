/*
 * Tops up creatures to the number wanted for each entry, and turns events into pop-ups and sounds.
 * The timer, RespawnEnter and QuestSpawner all end in TopUp, which starts one SpawnerDinos routine
 * for each missing creature. A routine waits its turn, looks for ground, takes an object from the
 * shared pool, counts it and resets it. DespawnCall lowers the count again, so a later pass can
 * fill the gap. Names are the only link from an object back to its entry.
 */
#include "world/spawning/spawn_manager.h"

#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "platform/ui/minimap.h"
#include "platform/ui/picture.h"
#include "platform/ui/widget.h"
#include "world/creature.h"
#include "world/effect_pool.h"
#include "world/flying/enemy_ai.h"
#include "world/scene_sound.h"

namespace world {

using namespace platform;

namespace {

constexpr float kSpawnGap = 0.5f;
constexpr int kAttempts = 5;
constexpr float kProbeHeight = 200;
constexpr float kDropHeight = 2;

void ShowText(Object& pop_up, std::string_view child, const std::string& text, Color color, Color outline) {
  // The line is switched on again here, because SpawnUI switches off the lines of older pop-ups
  // and the pool may hand those out again.
  Object& line = pop_up.Child(child)->SetActive(!text.empty());
  Label& label = *line.Get<Label>();
  label.SetText(Term(text));
  label.color = color;
  label.outline_color = outline;
}

}  // namespace

void SpawnManager::OnCreate() {
  Instance = this;
  WalkEvents& events = Service<WalkEvents>();
  events.pop_up.Subscribe(*this, [this](const PopUp& pop_up) { SpawnUI(pop_up); });
  events.despawned.Subscribe(*this, [this](Object& gone, bool is_spawn) { DespawnCall(gone, is_spawn); });
  events.marker_off.Subscribe(*this, [](Object& gone) {
    if (MapMarker* marker = gone.Get<MapMarker>()) marker->active = false;
  });
}

void SpawnManager::OnStart() {
  // In other scenes there is no timer and CreatureManager_ stays unset, but pop-ups and direct
  // calls still work.
  if (Service<Scenes>().CurrentName().find("WalkScene") == std::string::npos) return;
  CreatureManager_ = Manager::Current();
  Every("RespawnRange", SpawnStartTime, SpawnTime, [this] { RespawnRange(); });
}

void SpawnManager::RespawnRange() {
  for (DinosState& state : Dinos) TopUp(state, state.MinNumber);
}

void SpawnManager::RespawnEnter(int index) { TopUp(Dinos.at(index), Dinos.at(index).MinNumber); }

void SpawnManager::QuestSpawner(std::string_view Name, int number) {
  if (DinosState* state = EntryFor(Name)) TopUp(*state, number);
}

void SpawnManager::TopUp(DinosState& state, int number) {
  // CurrentNumber leaves out creatures still on their way, so two calls close together can start
  // more routines than needed; SpawnerDinos drops the surplus.
  for (int i = state.CurrentNumber; i < number; ++i) Run(SpawnerDinos(&state, number));
}

// The pointer into Dinos is held across the wait, so the list must not be reallocated meanwhile.
Routine SpawnManager::SpawnerDinos(DinosState* state, int wanted) {
  // Three routines started together wait 0.5, 1 and 1.5 seconds. Each gives up its place in the
  // queue as it wakes.
  co_await Seconds(++SpawnerNumber_ * kSpawnGap);
  SpawnerNumber_ = std::max(SpawnerNumber_ - 1, 0);
  // Others may have filled the entry during the wait.
  if (state->CurrentNumber >= wanted) co_return;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::optional<Vec3> ground = FindGround(*state);
    // A miss costs one attempt. After five the routine gives up, and the creature is left to a
    // later top-up.
    if (!ground) continue;
    Object* creature = SharedEffectPool().Spawn(state->DinoName, *ground + kUp * kDropHeight);
    if (!creature) co_return;
    creature->SetParent(nullptr);
    // Counted and reset before the event is raised, so listeners get a creature that is ready.
    ++state->CurrentNumber;
    SetDinoState(*creature, *state);
    spawned.Raise(*creature);
    co_return;
  }
}

std::optional<Vec3> SpawnManager::FindGround(const DinosState& state) const {
  const float half_side = state.IsRandomPoint ? RandomSize : SpawnSize;
  const Vec3 offset{Rng().Range(-half_side, half_side), kProbeHeight, Rng().Range(-half_side, half_side)};
  const Object* centre = PlayerTrans;
  if (!state.IsRandomPoint)
    centre = state.SpawnerPoints.empty() ? nullptr : Rng().Pick(state.SpawnerPoints).Get();
  // With no centre the attempt fails; the next one may pick a spawner point that still exists.
  if (!centre) return std::nullopt;

  Vec3 candidate = centre->Position() + offset;
  // A player at x 1800 with an offset of 300 would give 2100, which is held at 1945.
  candidate.x = std::clamp(candidate.x, MinPos, MaxPos);
  candidate.z = std::clamp(candidate.z, MinPos, MaxPos);
  // The ray starts 200 above the centre and reaches 200 below it. Water counts as ground too.
  const auto hit =
      Raycast({candidate, -kUp}, 2 * kProbeHeight, {.layers = LayerMask::Of(kWalkLayer, kWaterLayer)});
  return hit ? std::optional(hit->point) : std::nullopt;
}

void SpawnManager::SetDinoState(Object& spawncreature, const DinosState& state) {
  if (Creature* creature = spawncreature.Get<Creature>()) {
    Refresh(*creature, state);
  } else if (EnemyAI* enemy = spawncreature.Get<EnemyAI>()) {
    enemy->IsSpawned = true;
    enemy->CurrentState = EnemyAI::ActionState::Idle;
  }
  if (MapMarker* marker = spawncreature.Get<MapMarker>()) marker->active = true;
}

void SpawnManager::Refresh(Creature& creature, const DinosState& state) {
  constexpr int kLeastMeter = 25;
  // Pooled objects come back with the state of their last use, so what matters is set again here.
  // Full meters come first, because rndSetting may then overwrite them.
  creature.ForgetPastLife();
  creature.IsSpawned = creature.IsFirstDead = creature.UseAI = true;
  creature.IsClosed = false;
  creature.beforeHealth = creature.Health = creature.MaxHealth;
  if (state.IsAutoHide) {
    creature.IsAutoHide = true;
    creature.AutoHideTime = Time::Now();
  }
  creature.ResetTarget();
  creature.Water = creature.Food = creature.Stamina = kFullMeter;
  creature.SetBlood();
  if (CreatureManager_) CreatureManager_->creaturesList.Add(creature);
  if (state.rndSkin) {
    // Drawn in a statement of its own, which fixes the order of the two draws; C++ leaves the
    // order of a call's arguments open.
    const int skin = Rng().Range(0, Creature::kSkins);
    creature.SetMaterials(skin, Rng().Range(0, Creature::kEyeTypes));
  }
  if (state.rndSetting) {
    for (float* meter : {&creature.Health, &creature.Stamina, &creature.Food, &creature.Water}) {
      *meter = static_cast<float>(Rng().Range(kLeastMeter, static_cast<int>(kFullMeter)));
    }
    // A draw runs from 25 to just below full, which can exceed a creature's maximum: with a
    // MaxHealth of 20 it is cut to 20.
    creature.Health = std::min(creature.Health, creature.MaxHealth);
  }
  creature.body->SetVelocity({});
}

void SpawnManager::DespawnCall(Object& obj, bool IsSpawn) {
  ResetDinosNumber(obj.Name());
  if (IsSpawn) SharedEffectPool().Return(obj);
}

void SpawnManager::ResetDinosNumber(std::string_view dinoName) {
  // Stops at 0, since an object that was never counted can carry a matching name.
  if (DinosState* state = EntryFor(dinoName)) state->CurrentNumber = std::max(state->CurrentNumber - 1, 0);
}

DinosState* SpawnManager::EntryFor(std::string_view name) {
  // The first match wins, and an empty DinoName would match every object.
  const auto entry =
      std::ranges::find_if(Dinos, [&](auto& state) { return name.find(state.DinoName) != name.npos; });
  return entry == Dinos.end() ? nullptr : &*entry;
}

void SpawnManager::SpawnUI(PopUp pop_up) {
  constexpr float kRise = 64;
  // Comes first because it can set the sound. Streak and sound go ahead even when the HUD is
  // absent or hidden.
  style_.Apply(pop_up, Time::Now());
  if (!pop_up.sound.empty()) PlaySceneSound(pop_up.sound);
  if (!PickUps) return;
  // Older pop-ups are only blanked, so that their text does not lie under the new one.
  for (Object* older : PickUps->Children()) {
    for (const char* part : {"Icon", "Header", "Description"}) {
      if (Object* child = older->Child(part)) child->SetActive(false);
    }
  }
  if (!PickUps->IsActiveInScene()) return;

  Object* shown = SharedEffectPool().Spawn("Pickup", {}, kNoRotation, PickUps);
  if (!shown) return;
  const bool has_icon = !pop_up.icon.empty();
  shown->SetLocalPose({0, has_icon ? 2 * kRise : kRise, 0}, kNoRotation, Vec3(1));
  Object& icon = shown->Child("Icon")->SetActive(has_icon);
  if (has_icon) icon.Get<Picture>()->sprite = Icon(pop_up.icon);
  ShowText(*shown, "Header", pop_up.header, style_.header, style_.header_outline);
  ShowText(*shown, "Description", pop_up.description, style_.description, style_.description_outline);
}

void SpawnManager::SpawnEffect(Vec3 pos, std::string_view path) {
  const Template* effect = Service<TemplateLibrary>().Find(path);
  if (!effect) return LogError("There is no effect \"{}\"", path);
  Instantiate(*effect, pos);
}

void SpawnManager::SpawnPickEffect(std::string_view pickName, Vec3 pickPos) {
  const bool is_dino = pickName == "Dino";
  const Camera* camera = Camera::Main();
  if (!(is_dino || pickName == "Coin" || pickName == "Item") || !PickUps || !camera) return;
  if (Object* flash =
          SharedEffectPool().Spawn(is_dino ? "Pickeffect2" : "Pickeffect", {}, kNoRotation, PickUps)) {
    flash->Get<Widget>()->SetScreenPosition(Vec2(camera->WorldToScreen(pickPos)));
  }
}

}  // namespace world
