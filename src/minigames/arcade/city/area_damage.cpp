/*
 * Runs explosions as spheres that widen while they weaken. AddAreaDamage makes an object with an
 * AreaDamage on it, which in each frame strikes the colliders newly in reach and then ages its own
 * numbers until no damage is left. Hits are delivered by the static AreaDamageManager::AreaDamage,
 * which picks the receiving component by the target's layer. One ProjectileData record serves all
 * hits of a blast, so what is changed for one target carries over to the next.
 */
#include "minigames/arcade/city/area_damage.h"

#include "minigames/arcade/city/destructible.h"
#include "minigames/arcade/city/extensions.h"
#include "minigames/arcade/city/human.h"
#include "minigames/arcade/city/loader.h"
#include "minigames/arcade/city/props.h"
#include "minigames/arcade/city/vehicle.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_view.h"
#include "platform/render/shapes.h"

namespace minigames::DestroySpace {

using namespace platform;

namespace {

constexpr LayerMask kReach = LayerMask::Of(layer::kHuman, layer::kProps, layer::kVehicles, layer::kBuildings);
constexpr float kDamageToPeople = 110;
constexpr float kPushDepth = 7;  // things fly away from a point this far below the blast
constexpr float kPushPerStrength = 8;

// Climbs from the object that was hit to the vehicle it is part of. The climb ends at the sender,
// so a car that set off the blast is not found; the result is then null.
Vehicle* NearestVehicle(Object* object, const Object* sender) {
  for (; object && object != sender; object = object->Parent()) {
    if (Vehicle* car = object->Get<Vehicle>()) return car;
  }
  return nullptr;
}

}  // namespace

void AreaDamage::Initialize(const AreaDamageData& anAreaDamageData, Object* aSender) {
  areaDamageData = anAreaDamageData;
  projectileData = {.startPosition = areaDamageData.position,
                    .direction = kUp,
                    .strength = areaDamageData.strength,
                    .sender = aSender};
  object().SetPosition(areaDamageData.position);
  if (!Service<AreaDamageManager>().areaDamageDebug) return;
  if (const Material* material = Loader::LoadMaterial("Effects/AreaDamageDebug_Material"))
    sphere = AddMesh(object(), "Sphere", Mesh::Make(shapes::Sphere(0.5f)), *material);
}

void AreaDamage::OnFrame() {
  AreaDamageData& data = areaDamageData;
  // Checked before the search, so that a spent blast strikes nothing in its last frame.
  if (data.damage <= 0) return object().Destroy();

  const std::vector<Collider*> reached = OverlapSphere(object().Position(), data.radius, {.layers = kReach});
  for (auto collider = reached.rbegin(); collider != reached.rend(); ++collider) {
    Object& target = (*collider)->object();
    // Strike adds the id at once, so an object with several colliders is struck only once even
    // within this loop.
    if (std::ranges::count(damagedList, target.Id()) == 0) Strike(target);
  }

  data.lifeTime -= Time::Delta();
  // The order matters, since damage and radius both follow from the new share. For a blast of size
  // 12, after 0.1 of 0.3 seconds the share is 2/3, the damage falls from 10 to about 6.7 and the
  // radius grows from 3 to 7.
  data.lifePercentage = data.lifeTime / data.sourceLifeTime;
  data.damage = data.sourceDamage * data.lifePercentage;
  data.radius = data.start + std::max(0.0f, 1 - data.lifePercentage) * data.size;
}

void AreaDamage::Strike(Object& target) {
  const AreaDamageData& data = areaDamageData;
  const float life = data.lifePercentage;
  const Vec3 offset = target.Position() - object().Position();
  if (Body* body = target.Get<Body>()) {
    // Scaling by the mass gives light and heavy bodies the same kick. The added depth lifts them:
    // a target 7 to the side at the same height is pushed up at 45 degrees.
    const Vec3 push =
        Normalized(offset + kPushDepth * kUp) * life * body->mass * data.strength * kPushPerStrength;
    body->AddForce(push);
    body->AddTorque(TumbleAxis(push));
  }

  // People take the full amount however late the blast reaches them, while the others take what is
  // left of it.
  projectileData.damage = target.Layer() == layer::kHuman ? kDamageToPeople : data.damage;
  projectileData.lifePercentage = life;
  projectileData.direction = Normalized(offset);
  AreaDamageManager::AreaDamage(projectileData, {target});
  damagedList.push_back(target.Id());

  if (!sphere) return;
  sphere->object().SetLocalScale(data.radius);
  sphere->material.color = {255 * life, 190 * life, 0, life};
}

void AreaDamageManager::Initialize() { areaDamageHolder = FindOrMake("Effects"); }

void AreaDamageManager::AddAreaDamage(std::string_view, Vec3 aPosition, Object* aSender) {
  Object& blast = NewObject("AreaDamage" + std::to_string(++areaDamageCounter));
  // Fields not named here keep their defaults, so the damage starts at 10 and the radius grows
  // from 3 to 15 in 0.3 seconds.
  blast.Add<DestroySpace::AreaDamage>().Initialize({.position = aPosition, .strength = 10, .size = 12},
                                                   aSender);
  blast.SetParent(areaDamageHolder);
}

void AreaDamageManager::AreaDamage(ProjectileData& aProjectileData, const HitData& aHitData) {
  Object& target = *aHitData.hitObject;
  switch (TargetOn(target.Layer())) {
    case Target::kProps:
      // Props get a fixed hit in the name of kPlayerSource, whoever sent the blast and however
      // weak it has become.
      if (Props* prop = target.Get<Props>())
        prop->Damage({.sourceName = kPlayerSource, .damage = 100, .strength = 5});
      break;
    case Target::kDestructible:
      if (Destructible* destructible = target.Get<Destructible>()) destructible->Damage(aProjectileData);
      break;
    case Target::kHuman:
      aProjectileData.strength = 2;
      if (Human* person = target.Get<Human>()) person->Damage(aProjectileData);
      break;
    case Target::kVehicle:
      if (Vehicle* car = NearestVehicle(&target, aProjectileData.sender)) car->Damage(aProjectileData);
      break;
    case Target::kNone:
      break;
  }
}

}  // namespace minigames::DestroySpace
