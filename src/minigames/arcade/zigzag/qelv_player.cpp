/*
 * Moves the vehicle forward by itself and eases it into the heading last given. Headings come from
 * the controller, by call or by message, and Die reports back to it by message. A time scale of 0
 * or a victory stops the driving.
 */
#include "minigames/arcade/zigzag/qelv_player.h"

namespace minigames::zigzag {

using namespace platform;

constexpr float kSnapDegrees = 5;
constexpr float kSecondsBeforeResult = 2;

void QelvPlayer::OnStart() {
  gameController = FindWithTag(kControllerTag);
  angles_ = ToEuler(object().Rotation());
}

void QelvPlayer::OnFrame() {
  if (Time::Scale() == 0 || isVictorious) return;
  const float share = Time::Delta() * turnSpeed;
  // Closer than 5 degrees the yaw jumps to the heading: at 86 on the way to 90 it becomes exactly
  // 90, so the vehicle runs true to the road.
  const bool turning = std::abs(DeltaAngle(angles_.y, turnDirection)) > kSnapDegrees;
  angles_.y = turning ? Lerp(angles_.y, turnDirection, share) : turnDirection;
  // Leans by half of the turn still to go: 60 degrees left aim at 30, and on a straight the lean
  // returns to 0.
  angles_.z = LerpAngle(angles_.z, (turnDirection - angles_.y) / 2, share);
  object().SetRotation(Euler(angles_)).MoveLocally(speed * Time::Delta() * kForward);
}

void QelvPlayer::SetTurn(float heading) {
  turnDirection = heading;
  if (!soundTurn.empty()) PlayOnTagged(soundSourceTag, Rng().Pick(soundTurn));
}

void QelvPlayer::SetRestartposition(float heading) {
  turnDirection = heading;
  // A new heading of 90 means that it overshot along kForward, so it goes back one unit that way.
  object().SetLocalPosition(object().LocalPosition() - (heading >= 45 ? kForward : kRight));
}

void QelvPlayer::Die() {
  if (gameController) SendMessage(*gameController, "GameOver", kSecondsBeforeResult);
  if (deathEffect) Instantiate(deathEffect, object().Position(), object().Rotation());
  object().SetActive(false);
}

void QelvPlayer::Victory() {
  isVictorious = true;
  if (!animationVictory.empty()) Replay(object(), animationVictory);
}

bool QelvPlayer::Receive(std::string_view name, float argument) {
  if (name == "SetTurn") {
    SetTurn(argument);
  } else if (name == "SetRestartposition") {
    SetRestartposition(argument);
  } else if (name == "Die") {
    Die();
  } else if (name == "Victory") {
    Victory();
  } else {
    return false;
  }
  return true;
}

}  // namespace minigames::zigzag
