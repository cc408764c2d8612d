/*
 * Answers the player's walking into a trigger with quest messages, sounds and effects.
 * OnTriggerEnter recognises the player by layer or tag, and hands over to the subclass's
 * OnPlayerEnter unless the thing is used up. What can be taken once calls UseUp before it acts;
 * TriggerPoint goes by the clock instead.
 */
#include "world/quests/pick_ups.h"

#include "platform/animation/tween.h"
#include "platform/services/quests.h"
#include "world/hud/ui_walk_scene.h"
#include "world/player.h"
#include "world/scene_sound.h"
#include "world/spawning/spawn_points.h"

namespace world {

using namespace platform;

void PickUp::OnTriggerEnter(Collider& other) {
  const Object& visitor = other.object();
  const bool is_player =
      known_by_ == KnownBy::kLayer ? visitor.Layer() == kPlayerLayer : visitor.Tag() == kPlayerTag;
  if (is_player && !used_up_) OnPlayerEnter();
}

void PickUp::ShowCollected(Vec3 offset) const {
  if (UIWalkScene::Instance) UIWalkScene::Instance->SpawnCollectEffect(object().Position() + offset);
}

void CompsonathsMove::OnPlayerEnter() {
  UseUp();
  if (Collider* own = object().Get<Collider>()) own->SetEnabled(false);
  KillTweens(object());
  QuestSender* sender = object().Get<QuestSender>();
  if (!sender) return;
  sender->Send(0);
  ShowCollected(offset);
  if (Parent) Parent->Destroy();
}

void DestroyWhenTrigger::OnPlayerEnter() {
  QuestSender* sender = object().Get<QuestSender>();
  // Checked before UseUp, so an item without a sender stays as it is and can be entered again.
  if (!sender) return;
  UseUp();
  PlaySceneSound(CollectSound);
  ShowCollected(Offset);
  // The sender sits on the object itself, so the message goes out before the object is destroyed.
  sender->Send(0);
  object().Destroy();
}

void TrailWhenTrigger::OnPlayerEnter() {
  QuestSender* sender = object().Get<QuestSender>();
  if (!sender) return;
  UseUp();
  PlaySceneSound(Audio);
  if (Col) Col->SetEnabled(false);
  sender->Send(0);
  if (TrailRend) TrailRend->material.texture = ChangeTex;
  if (Par) Par->Destroy();
}

void TriggerPoint::OnPlayerEnter() {
  constexpr float kQuietSeconds = 3;
  // After an entry at 10 seconds, one at 12 is ignored and does not prolong the wait, and one at
  // 13.5 counts.
  if (Time::Now() - BeforeTime <= kQuietSeconds) return;
  BeforeTime = Time::Now();
  if (QuestSender* sender = object().Get<QuestSender>()) sender->Send(0);
  PlaySceneSound(EnterAudio);
  if (UIWalkScene::Instance) UIWalkScene::Instance->SpawnTriggerEffect(object().Position());
}

void EatWater::OnPlayerEnter() {
  UseUp();
  Player::Instance->AddWater();
  PlaySceneSound(CollectAudio);
  ShowCollected(Offset);
  if (RandomWater::Instance && object().Parent()) RandomWater::Instance->DestroyCall(*object().Parent());
}

}  // namespace world
