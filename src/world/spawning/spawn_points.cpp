/*
 * Puts objects at places listed in the scene. DinoSpawnManager only starts an entry of its
 * SpawnManager, which does the counting, while SpawnDino and RandomWater place objects themselves.
 */
#include "world/spawning/spawn_points.h"

#include "platform/physics/collider.h"
#include "world/effect_pool.h"

namespace world {

using namespace platform;

void DinoSpawnManager::OnTriggerEnter(Collider& other) {
  if (other.object().Layer() != kPlayerLayer) return;
  // The flag belongs to the entry, so several triggers with the same index start it once.
  if (!std::exchange(Manager->Dinos.at(SpawnIndex).IsPoolCreated, true)) Manager->RespawnEnter(SpawnIndex);
  object().SetActive(false);
}

void SpawnDino::Respawn() {
  for (size_t i = 0; i < RandomPoint.size(); ++i) Run(Place(i));
}

Routine SpawnDino::Place(size_t point) {
  constexpr float kGap = 0.5f;
  co_await Seconds(kGap * static_cast<float>(point));
  // Checked after the wait, as the point may have gone meanwhile.
  if (!RandomPoint[point]) co_return;
  const Vec3 position = RandomPoint[point]->Position();
  if (IsPool) {
    SharedEffectPool().Spawn(Dinos, position);
  } else {
    Instantiate(Dinos, position);
  }
}

void RandomWater::DestroyCall(Object& water) {
  if (std::erase(Waters, &water) > 0) water.Destroy();
  // Going from two to one lays out two more, which makes three.
  if (Waters.size() <= 1) PlaceTwo();
}

void RandomWater::PlaceTwo() {
  if (RandomPoint.empty()) return;
  for (int i = 0; i < 2; ++i) {
    Waters.emplace_back(Instantiate(WaterPoint, RandomPoint[DrawPlace()]->Position()).SetParent(&object()));
  }
}

size_t RandomWater::DrawPlace() const {
  const auto is_marked = [&](size_t place) { return place < HaveWater.size() && HaveWater[place]; };
  const auto drawn = static_cast<size_t>(Rng().Range(0, static_cast<int>(RandomPoint.size())));
  if (!is_marked(drawn)) return drawn;
  // With places 0 and 2 marked, a draw of 2 falls back to 1. If all are marked, the draw stands.
  for (size_t place = 0; place < RandomPoint.size(); ++place) {
    if (!is_marked(place)) return place;
  }
  return drawn;
}

}  // namespace world
