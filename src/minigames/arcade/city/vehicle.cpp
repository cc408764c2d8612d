/*
 * Takes a car from its first dent to a burst wreck. Vehicle::Damage lowers the health, adds the
 * effect component at 40 and calls Kill at 0. That component reads the same health each frame,
 * lights the fire at 20 and sends its burn back through Damage, so a burning car can finish
 * itself. Kill marks the car destroyed, puts out the effect, scatters debris and raises burst
 * last, when the pieces are already parented and scorched.
 */
#include "minigames/arcade/city/vehicle.h"

#include "minigames/arcade/city/area_damage.h"
#include "minigames/arcade/city/audio_manager.h"
#include "minigames/arcade/city/debris.h"
#include "minigames/arcade/city/destructible.h"
#include "minigames/arcade/city/extensions.h"
#include "minigames/arcade/city/loader.h"
#include "platform/render/mesh_view.h"

namespace minigames::DestroySpace {

using namespace platform;

constexpr float kSmokingHealth = 40;
constexpr float kBurningHealth = 20;
constexpr float kSmokeLingerSeconds = 2.5f;

void Vehicle::Damage(const ProjectileData& aProjectileData) {
  if (destroyed || !cool_down_.Accept(aProjectileData)) return;
  if (aProjectileData.sourceName == kPlayerSource) {
    PlayOnce(HitClip);
    bumped.Raise();
  }
  health -= aProjectileData.damage;
  // One heavy blow can cross both thresholds: a hit of 100 on a full car adds the effect here, and
  // Kill ends it a few lines later.
  if (health <= kSmokingHealth && !vehicleDamageEffect) {
    vehicleDamageEffect = object().Add<VehicleDamageEffect>();
    vehicleDamageEffect->Initialize(*this);
  }
  if (health <= 0) Kill(aProjectileData);
}

void Vehicle::Kill(const ProjectileData& aProjectileData) {
  // From here on Damage returns at once, so a blow that the area damage below might deal to this
  // same car cannot kill it twice.
  destroyed = true;
  ObjectExtensions::SetAudioSourcesInChildren(object(), false);
  if (vehicleDamageEffect) vehicleDamageEffect->Destroy();

  const Material* scorched = Loader::LoadMaterial("Effects/Debris_Material");
  const Surface surface = Loader::LoadPhysicMaterial("ObjectPhysics_Material").value_or(Surface());
  const std::vector<Object*> pieces =
      BreakIntoDebris(object(), {.strength = aProjectileData.strength, .surface = surface});
  for (Object* piece : pieces) {
    piece->SetParent(Service<DestructibleManager>().debrisHolder);
    if (scorched) piece->Get<MeshView>()->material = *scorched;
  }

  Loader::LoadEffect("ExplosionDeluxe", object().Position(), true);
  PlayOnce(ExplosionClip, 0.6f);
  Service<AreaDamageManager>().AddAreaDamage("Small", object().Position());

  Body& body = *object().Get<Body>();
  body.use_gravity = true;
  object().Get<Collider>()->surface = surface;
  ObjectExtensions::ImpactForce(body, kUp, aProjectileData.strength);
  if (lifeTime > 0) object().Destroy(lifeTime);
  burst.Raise(pieces);
}

void VehicleDamageEffect::Initialize(Vehicle& car) {
  vehicle = car;
  referenceObject = FindChild(&object(), "VanSmoke");
  AddSmokeOrFire(Kind::kSmoke);
}

Object* VehicleDamageEffect::FindChild(const Object* object, std::string_view name) {
  if (!object || name.empty()) return nullptr;
  // With children "front" and "rear", where "rear" holds "lamp", the order is lamp, rear, front.
  for (auto child = object->Children().rbegin(); child != object->Children().rend(); ++child) {
    if (Object* below = FindChild(*child, name)) return below;
    if ((*child)->Name() == name) return *child;
  }
  return nullptr;
}

void VehicleDamageEffect::AddSmokeOrFire(Kind type) {
  const bool burns = type == Kind::kFire;
  Object* effect =
      Loader::LoadObjectTemplate(burns ? "Effects/VehicleFire_prefab" : "Effects/VehicleSmoke_prefab");
  if (effect) TransformExtensions::ResetToParent(*effect, *referenceObject);
  (burns ? fire : smoke) = effect;
  if (!burns) return;
  if (vehicle->fireAudio) vehicle->fireAudio->Play();
  // Set even when the template did not load, so the burn still runs and OnFrame does not ask for
  // the fire again.
  onFire = true;
}

void VehicleDamageEffect::OnFrame() {
  if (vehicle->destroyed) return;
  if (vehicle->health <= kBurningHealth && !onFire) AddSmokeOrFire(Kind::kFire);
  if (!onFire) return;
  damageTimer -= Time::Delta();
  if (damageTimer > 0) return;
  damageTimer = 1;
  // Nothing may follow this call: it can reach Kill, whose Destroy() removes this very component.
  vehicle->Damage({.damage = damagePerSecondWhenOnFire});
}

void VehicleDamageEffect::Destroy() {
  if (smoke) {
    // The smoke is stopped first and deleted 2.5 seconds later, so that what is already in the air
    // can thin out; the fire goes at once.
    ObjectExtensions::StopInChildren(*smoke);
    smoke->Destroy(kSmokeLingerSeconds);
  }
  if (fire) fire->Destroy();
  if (vehicle->fireAudio) vehicle->fireAudio->Stop();
  Remove();
}

}  // namespace minigames::DestroySpace
