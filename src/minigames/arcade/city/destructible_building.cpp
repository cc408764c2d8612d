/*
 * Shakes a building when it is hit and sinks it into the ground when its health is gone. Damage
 * only picks a state and enables the component; OnFrame then walks through HIT_SHAKE, SHAKE,
 * ACTIVE and INACTIVE for a shake, or HIT_DESTROY, DESTROY and DEAD for a collapse. After a shake
 * the component disables itself until the next hit. Both movements are measured from
 * sourcePosition, which InitializeSpecific records, so that has to run before any damage.
 */
#include "minigames/arcade/city/destructible_building.h"

#include "minigames/arcade/city/audio_manager.h"
#include "minigames/arcade/city/extensions.h"
#include "minigames/arcade/city/loader.h"
#include "minigames/arcade/city/mission_manager.h"
#include "platform/render/mesh_view.h"

namespace minigames::DestroySpace {

using namespace platform;

namespace {

constexpr float kIntensityPerRange = 0.05f;
constexpr float kShakeDistance = 0.3f;
constexpr float kSinkSpeed = 4;
constexpr int kFramesBetweenBlasts = 5;
constexpr float kRimMargin = 2.5f;
constexpr float kDustMargin = 3.5f;
constexpr float kDustSeconds = 1.2f;

// Explosions, whose source is a space, and shots wear a building down without shaking it.
bool Shakes(const std::string& source) {
  const auto has = [&](const char* part) { return source.find(part) != std::string::npos; };
  return !has("Bullet") && !has("Fifty") && !has(" ");
}

}  // namespace

void DestructibleBuilding::InitializeSpecific() {
  object().SetLayer(layer::kBuildings);
  if (object().GetInChildren<MeshView>()) {
    // The first child must carry a mesh itself: its bounds give the size of the building, and its
    // position is where a shake returns to.
    ChildTrans = object().Children().at(0);
    sourcePosition = ChildTrans->Position();
    bounds = ChildTrans->Get<MeshView>()->mesh->LocalBounds();
  }
  SetEnabled(false);
}

void DestructibleBuilding::Damage(const ProjectileData& aProjectileData) {
  if (!cool_down_.Accept(aProjectileData) || destructibleData.destroyed) return;
  destructibleData.health -= aProjectileData.damage;
  // `destroyed` is set only when the sinking begins. Until then another damaging hit finds the
  // health still spent and picks the same state, so a shake cannot replace the collapse.
  if (destructibleData.health <= 0) {
    state = State::HIT_DESTROY;
    SetEnabled(true);
  } else if (Shakes(aProjectileData.sourceName)) {
    state = State::HIT_SHAKE;
    PlayOnce(destructibleData.CollisionClip, 0.8f);
    SetEnabled(true);
    shaken.Raise();
  }
}

void DestructibleBuilding::OnFrame() {
  // Shaking and blasts go by frames, which do not stop for a pause.
  if (Time::Delta() == 0) return;
  switch (state) {
    case State::INACTIVE:
      return SetEnabled(false);
    case State::ACTIVE:
      shakeIntensity = 0;
      // Undoes the last random offset, so that shakes do not shift the building over time.
      ChildTrans->SetPosition(sourcePosition);
      state = State::INACTIVE;
      return;
    case State::HIT_SHAKE:
      // With the default range this is 5 * 0.05 = 0.25, which Shake uses up at 5 a second in 0.05
      // seconds.
      shakeIntensity = destructibleData.shakeRange * kIntensityPerRange;
      state = State::SHAKE;
      return;
    case State::SHAKE:
      return Shake();
    case State::HIT_DESTROY:
      return BeginSinking();
    case State::DESTROY:
      return Sink();
    case State::DEAD:
      return;
  }
}

Vec3 DestructibleBuilding::ShakeDirection() const {
  // The result has length one whatever the intensity, which therefore sets how long a shake lasts
  // and not how wide it is.
  return Normalized(Flat(Rng().Direction()) * shakeIntensity);
}

void DestructibleBuilding::Shake() {
  ChildTrans->SetPosition(sourcePosition + kShakeDistance * ShakeDirection());
  shakeIntensity = std::max(0.0f, shakeIntensity - Time::Delta() * destructibleData.shakeReduction);
  if (shakeIntensity == 0) state = State::ACTIVE;
}

void DestructibleBuilding::BeginSinking() {
  shakeIntensity = destructibleData.shakeRange * kIntensityPerRange;
  destructibleData.destroyed = true;
  destructionEmitter = Loader::LoadObjectTemplate("Effects/BuildingDestructionEmitter_Prefab");
  // The collapse goes on without dust if the template could not be loaded.
  if (destructionEmitter) {
    destructionEmitter->SetLocalPose(object().Position(), object().Rotation(),
                                     {bounds.Size().x + kDustMargin, 1, bounds.Size().z + kDustMargin});
  }
  // Sink places the building itself, so the body is kinematic and gravity does not move it as
  // well.
  object().Add<Body>().SetKinematic(true);
  state = State::DESTROY;
  collapsing.Raise();
}

void DestructibleBuilding::Sink() {
  const float y = object().Position().y;
  // The sway fades as the building goes down: with a height of 20, one that is 5 below its source
  // sways by 0.75.
  const float standing = std::max(0.0f, 1 - (sourcePosition.y - y) / Height());
  // x and z start from sourcePosition in each frame, so the sways do not add up; only y carries
  // over.
  object().SetPosition(Flat(sourcePosition) + standing * ShakeDirection() + y * kUp);
  if (Time::Frame() % kFramesBetweenBlasts == 0) {
    Loader::LoadEffect("ExplosionSmall", object().ToWorld(PointOnRim()), true);
    PlayOnce(destructibleData.ExplosionClip, Rng().Range(0.3f, 0.5f));
  }
  if (y <= sourcePosition.y - Height()) return Kill();
  object().Move(-kSinkSpeed * Time::Delta() * kUp);
}

// At a height that is still above the ground.
Vec3 DestructibleBuilding::PointOnRim() const {
  // One coordinate is pinned to a side of the widened box and the other slides along it. A size of
  // 10 by 6 gives x = 7.5 or -7.5 with z from -5.5 to 5.5, or the same with the axes swapped.
  Vec3 point = bounds.Size() / 2.0f + kRimMargin;
  const bool along_x = Rng().Chance(0.5f);
  (along_x ? point.x : point.z) *= Rng().Range(-1.0f, 1.0f);
  (along_x ? point.z : point.x) *= Rng().Chance(0.5f) ? 1 : -1;
  const float sunk = std::abs(sourcePosition.y - std::abs(object().Position().y));
  point.y = Rng().Range(static_cast<int>(sunk), static_cast<int>(Height()));
  return point;
}

void DestructibleBuilding::Kill() {
  state = State::DEAD;
  object().Destroy();
  // The dust outlives the building by kDustSeconds, so that it can settle instead of vanishing
  // with it.
  if (destructionEmitter) {
    ObjectExtensions::StopInChildren(*destructionEmitter);
    destructionEmitter->Destroy(kDustSeconds);
  }
  Service<MissionManager>().AddCoin(destructibleData.type, destructibleData.score);
}

}  // namespace minigames::DestroySpace
