// A creature's coming and going, and whether it is worth updating.

#include "world/creature/helpers.h"
#include "world/effect_pool.h"
#include "world/health_bar.h"

namespace world {

using namespace platform;

namespace {

// An InitSize at or below this counts as unset, and SetScale then goes by the scale it is given.
constexpr float kLeastInitSize = 0.1f;
// An unseen creature stays active this near to the camera.
constexpr float kActiveRange = 100;
constexpr float kAutoHideRange = 200;
constexpr float kAutoHideSeconds = 20;
constexpr float kLastFrame = 15;
constexpr int kStartingLoops = 50;

float CameraDistance(const Creature& c) {
  return glm::distance(c.manager->object().Position(), c.Position());
}

// Both conditions must hold: 20 seconds since AutoHideTime and a distance of 200 or more. The
// marker and the health bar go first, because RemovePlayer may destroy the object.
void HideIfFar(Creature& c) {
  if (Time::Now() - c.AutoHideTime < kAutoHideSeconds || CameraDistance(c) < kAutoHideRange) return;
  Events().marker_off.Raise(c.object());
  if (c.FollowBlood) c.FollowBlood->Hide();
  c.RemovePlayer();
}

// An active creature out of view stays active up to kActiveRange, but an inactive one wakes only
// when seen or under RealtimeGame. A pause makes IsVisible false, so it puts creatures to rest at
// any distance unless RealtimeGame is set.
void UpdateActivity(Creature& c) {
  const Manager& manager = *c.manager;
  c.IsVisible = !manager.IsPause &&
                std::ranges::any_of(c.rend, [](const Handle<MeshView>& view) { return view->IsVisible(); });
  if (manager.RealtimeGame || c.IsVisible) {
    c.IsActive = true;
    c.anm->culling = Animator::Culling::kAlwaysAnimate;
  } else if (!c.IsActive) {
    if (c.IsAutoHide) HideIfFar(c);
  } else if (manager.IsPause || CameraDistance(c) > kActiveRange) {
    c.IsActive = false;
    c.anm->culling = Animator::Culling::kPauseWhenUnseen;
    // A pause also leads here, perhaps with the body close by, so a dead creature is removed only
    // when distance was the cause.
    if (!manager.IsPause && c.behavior == Behavior::kDead) c.RemovePlayer();
  }
}

void ReadAnimator(Creature& c) {
  c.anm->speed = c.AnimSpeed;
  c.CurrAnm = c.anm->Current();
  c.NextAnm = c.anm->Next();
  // Past the last frame, or halfway into a transition, counting starts over; -1 equals no real
  // frame, so frame 0 counts as new.
  if (c.currframe == kLastFrame || c.anm->TransitionProgress() > 0.5f) {
    c.currframe = 0;
    c.lastframe = -1;
  } else {
    // The whole part of normalized_time counts finished loops and is dropped: 2.4 leaves 0.4,
    // which is frame 6 of 15.
    c.currframe = static_cast<float>(RoundToInt(std::fmod(c.CurrAnm.normalized_time, 1.0f) * kLastFrame));
  }
}

void WrapTurn(Animator& anm) {
  const float turn = anm.GetFloat(param::kTurn);
  if (turn >= 360) anm.SetFloat(param::kTurn, 0);
  if (turn < 0) anm.SetFloat(param::kTurn, 359.9999f);
}

void ShowHealthChange(Creature& c) {
  c.beforeHealth = c.Health;
  if (!c.IsPlayer && c.FollowBlood) c.Health > 0 ? c.FollowBlood->Show() : c.FollowBlood->Hide();
  c.SetBlood();
}

}  // namespace

void Creature::OnEnable() {
  manager = Manager::Current();
  if (!manager) {
    LogError("{} needs a Manager on the main camera", object().Name());
    SetEnabled(false);
    return;
  }
  manager->creaturesList.Add(*this);
  SetScale(object().LocalScale().x);
  loop = Rng().Range(0, kStartingLoops);
  IsDead = false;
}

void Creature::OnContactEnd(const Contact&) { objCOL = nullptr; }

void Creature::StartInit() { EffectPool = SharedEffectPool(); }

void Creature::SetScale(float resize) {
  Size = InitSize > kLeastInitSize ? InitSize : resize;
  withersSize = glm::distance(SpineOf(*this).Position(), Position());
  // Not the view's own bounds, which carry a margin for culling.
  if (!rend.empty() && rend[0]->mesh) {
    // Half the size in world space, so boxscale.z is a half length. It follows the object's matrix
    // and must be measured again after a change of scale.
    boxscale = rend[0]->mesh->LocalBounds().Transformed(rend[0]->object().WorldMatrix()).Size() / 2.0f;
  }
}

void Creature::SetAI(bool use_ai) {
  UseAI = use_ai;
  if (use_ai) return;
  DropGoal();
  objCOL = nullptr;
  behaviorCount = 0;
}

void Creature::SetMaterials(int bodyindex, int eyesindex) {
  if (IsPlayer) return;
  bodyTexture = bodyindex;
  eyesTexture = eyesindex;
  // The cast turns a negative index into a huge one, so -1 fails the test and leaves the texture
  // as it was.
  if (static_cast<size_t>(bodyindex) < skin.size()) {
    for (const Handle<MeshView>& view : rend) view->material.texture = skin[bodyindex];
  }
  if (eyesRend && static_cast<size_t>(eyesindex) < eyes.size()) eyesRend->material.texture = eyes[eyesindex];
}

// Activity is settled first. Where UpdateActivity removes a creature it also leaves IsActive
// false, so nothing below touches one that is on its way out. Health is compared last, so that a
// change made in this step shows at once.
void Creature::StatusUpdate() {
  UpdateActivity(*this);
  if (!IsActive) return;
  ReadAnimator(*this);
  UpdateHelath();
  WrapTurn(*anm);
  if (Health != beforeHealth) ShowHealthChange(*this);
}

void Creature::RemovePlayer() {
  manager->creaturesList.Remove(*this);
  // Destruction waits for the frame's end, and a second step in this frame must not report it again.
  if (IsPlayer || object().IsDoomed()) return;
  manager->deadList.Remove(*this);
  // Raised before the destruction, while listeners can still use the object. A spawned creature is
  // not destroyed here; the flag tells listeners which kind it is.
  Events().despawned.Raise(object(), IsSpawned);
  if (!IsSpawned) object().Destroy();
}

void Creature::ForgetPastLife() {
  DropGoal();
  objCOL = nullptr;
  behavior = Behavior::kNone;
  behaviorCount = 0;
  lastHit = 0;
  IsPlayerAttack = false;
}

// Clip names read as the species, a bar and the state: for "Rex" and "Sleep" the name must be the
// 9 characters "Rex|Sleep". The length test comes first, which rules out longer names and keeps
// the index in range. CurrAnm is as old as the last ReadAnimator.
bool Creature::InState(std::string_view state) const {
  const std::string_view name = CurrAnm.name;
  return name.size() == specie.size() + 1 + state.size() && name.starts_with(specie) &&
         name[specie.size()] == '|' && name.ends_with(state);
}

}  // namespace world
