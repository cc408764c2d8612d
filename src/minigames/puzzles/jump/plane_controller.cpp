/*
 * Slides a plane sideways, dips it when the character lands, and hands it back to GameJumpManager
 * once it has passed an end of its row, left the picture or retreated far enough. The end of the
 * dip clears isTouched, so the next hop has to wait for it. A coin is counted when the character
 * touches it.
 */
#include "minigames/puzzles/jump/plane_controller.h"

#include "minigames/puzzles/jump/game_jump_manager.h"
#include "minigames/puzzles/jump/player_controller.h"
#include "minigames/puzzles/jump/tovma/counters.h"
#include "minigames/puzzles/jump/tovma/sound_manager.h"
#include "platform/physics/collider.h"

namespace minigames::GameJump {

using namespace platform;

constexpr float kGoldHeight = 1.9f;
constexpr float kRoomBeyondSpawners = 1;
constexpr float kRoomBeforeDisappearing = 2;

void PlaneController::GetStarted() {
  stopMoving = isBounce = false;
  const GameJumpManager& game = *GameJumpManager::Instance;
  // A plane from the pool may still carry its coin, and then gets no second one.
  if (!gold_ && Rng().Chance(game.goldFrequency))
    gold_ = Instantiate(game.gold, object().Position() + kGoldHeight * kUp).SetParent(&object());
  started.Raise();
}

void PlaneController::OnFrame() {
  GameJumpManager& game = *GameJumpManager::Instance;
  if (!stopMoving && !game.freezeAllMovement) object().MoveLocally(dir * speed * Time::Delta());
  const Vec3 at = object().Position();
  if (at.x > game.leftSpawnerX + kRoomBeyondSpawners || at.x < game.rightSpawnerX - kRoomBeyondSpawners ||
      at.z <= game.disappearZ + kRoomBeforeDisappearing) {
    game.Retire(*this);
  }
}

void PlaneController::OnBecameInvisible() {
  // Only a plane moving away from the middle goes: with dir.x at -1 it is kept at x 20, where it
  // enters, and retired at -12.
  if (dir.x * object().Position().x > 0) GameJumpManager::Instance->Retire(*this);
}

void PlaneController::OnContactBegin(const Contact& contact) {
  if (contact.OtherOwner().Get<PlayerController>()) Bounce();
}

void PlaneController::Bounce() {
  // Contact and landing can both ask for a dip; a second one under way would take a lowered height
  // for its rest.
  if (!std::exchange(isBounce, true)) Run(PlaneBounce());
}

Routine PlaneController::PlaneBounce() {
  const float rest = object().Position().y;
  for (float passed = 0; passed < 2 * bounceTime;) {
    passed += Time::Delta();
    // Down for bounceTime and up for as long: 0.2 deep after 0.07 s, 0 again after 0.14. The cap
    // at 2 makes the last step end exactly at rest.
    const float depth = bounceLength * PingPong(std::min(passed / bounceTime, 2.0f), 1);
    object().SetPosition(Flat(object().Position()) + (rest - depth) * kUp);
    co_await NextFrame();
  }
  isBounce = false;
  GameJumpManager::Instance->playerController->isTouched = false;
}

void GoldController::OnTriggerEnter(Collider& other) {
  constexpr float kEffectSeconds = 1;
  const PlayerController* player = other.object().Get<PlayerController>();
  if (!player || object().IsDoomed()) return;
  Tovma::SoundManager& sounds = *Tovma::SoundManager::Instance;
  sounds.PlaySound(sounds.hitItem);
  Tovma::CoinManager::Instance->AddCoins(1);
  Instantiate(player->particle, object().Position(), Euler(-90, 0, 0))
      .SetParent(&player->object())
      .Destroy(kEffectSeconds);
  object().Destroy();
}

}  // namespace minigames::GameJump
