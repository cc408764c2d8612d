/*
 * Wears down health and, when that is spent, turns the object into a tumbling body under the
 * debris holder. The destroyed flag lets Damage call Kill only once, though later hits still lower
 * the health. DestructibleManager::Initialize finds or makes the holder, so it belongs before the
 * first kill.
 */
#include "minigames/arcade/city/destructible.h"

#include "minigames/arcade/city/extensions.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_view.h"

namespace minigames::DestroySpace {

using namespace platform;

void Destructible::Damage(const ProjectileData& aProjectileData) {
  destructibleData.health -= aProjectileData.damage;
  if (destructibleData.health <= 0 && !destructibleData.destroyed) Kill(aProjectileData);
}

void Destructible::Kill(const ProjectileData&) {
  destructibleData.destroyed = true;
  // Physics engines commonly refuse a concave mesh on a freely moving body, so the shape is
  // changed before the body gets going.
  if (MeshCollider* shape = object().Get<MeshCollider>()) shape->MakeConvex();
  object().SetParent(Service<DestructibleManager>().debrisHolder);

  Body& body = object().GetOrAdd<Body>();
  body.SetDensity(1);
  body.linear_damping = 0;
  body.angular_damping = 0.05f;
  body.use_gravity = true;
  // The object may have had a body already, so old locks and motion are cleared before the new
  // push.
  body.lock_position = body.lock_rotation = {};
  body.SetVelocity({});
  const Vec3 axis = Rng().Direction();
  // Torque and force grow with the mass, so large and small debris are thrown alike. The density
  // is set earlier because the mass is read here.
  body.AddRelativeTorque(Rng().Range(200, 400) * body.mass * axis);
  body.AddForce(Rng().Range(800, 1500) * body.mass * kUp);
  if (destructibleData.lifetime >= 0) object().Destroy(destructibleData.lifetime);
}

void DestructibleManager::Initialize() { debrisHolder = FindOrMake("Debris"); }

std::vector<DestructibleData> DestructibleManager::AddDestructible(Object& parent,
                                                                   const Registration& registration) {
  std::vector<DestructibleData> records;
  for (const MeshView* view : parent.AllInChildren<MeshView>()) {
    // An empty `exclude` would be found in every name and leave no records.
    if (view->object().Name().find(registration.exclude) == std::string::npos)
      records.push_back({.type = registration.type, .reParent = registration.reParent});
  }
  return records;
}

std::vector<DestructibleData> DestructibleManager::AddDestructiblesFromChildren(
    Object& parent, const Registration& registration) {
  std::vector<DestructibleData> records;
  for (Object* child : parent.Children())
    std::ranges::move(AddDestructible(*child, registration), std::back_inserter(records));
  return records;
}

}  // namespace minigames::DestroySpace
