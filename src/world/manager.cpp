/*
 * Keeps lists of creatures by handle, finds a scene's manager and looks up grass. The lists own
 * nothing: a destroyed creature's handle reads as null, which Add sweeps out and Members leaves
 * out of its copy.
 */
#include "world/manager.h"

#include "platform/physics/collider.h"
#include "world/creature.h"

namespace world {

using namespace platform;

namespace {

struct KnownManager {
  Handle<Manager> manager;
};

}  // namespace

void CreatureList::Add(Creature& creature) {
  std::erase_if(members_, [](const Handle<Creature>& member) { return !member; });
  if (!Contains(creature)) members_.emplace_back(creature);
}

void CreatureList::Remove(const Creature& creature) {
  std::erase_if(members_, [&](const Handle<Creature>& member) { return member.Get() == &creature; });
}

bool CreatureList::Contains(const Creature& creature) const {
  return std::ranges::find(members_, &creature, &Handle<Creature>::Get) != members_.end();
}

std::vector<Creature*> CreatureList::Members() const {
  std::vector<Creature*> members(members_.begin(), members_.end());
  std::erase(members, nullptr);
  return members;
}

Manager* Manager::Current() {
  Handle<Manager>& manager = Service<KnownManager>().manager;
  // The handle is kept between calls and searched for again once it is empty, as when its manager
  // has been destroyed.
  if (!manager) manager = Find<Manager>();
  return manager;
}

bool Manager::HasGrass(Vec2 cell) const {
  // Written as a negated test so that NaN fails too, before the casts to int. With tres at 512,
  // 511.9 reads cell 511 and 512 is outside.
  if (!(cell.x >= 0 && cell.y >= 0 && cell.x < tres && cell.y < tres)) return false;
  for (int layer = 0; layer < std::ssize(t->grass); ++layer) {
    if (t->GrassDensity(layer, static_cast<int>(cell.x), static_cast<int>(cell.y)) > 0) return true;
  }
  return false;
}

void Manager::OnCreate() {
  t = ActiveTerrain();
  if (t && tres == 0) tres = static_cast<float>(t->heights.Side());
}

}  // namespace world
