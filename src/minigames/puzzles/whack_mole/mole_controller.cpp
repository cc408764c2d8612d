/*
 * Takes one mole through its cycle: called up, it rises, waits, sinks and rests. StopAt ends a leg
 * of the cycle, and a hit uses it to cut the cycle short.
 */
#include "minigames/puzzles/whack_mole/mole_controller.h"

namespace minigames::WhackMole {

using namespace platform;

void MoleController::Up() {
  if (state != State::UNDER_GROUND) return;
  state = State::UP;
  rose.Raise();
}

bool MoleController::Hit() {
  if (state == State::UNDER_GROUND) return false;
  StopAt(kHiddenHeight, State::UNDER_GROUND);
  return true;
}

void MoleController::OnFrame() {
  switch (state) {
    case State::UP:
      // The step is per frame, not per second: from -1.65 to above -0.1 at 0.1 takes 16 frames.
      if (object().MoveLocally(moveSpeed * kUp).Position().y > kRaisedHeight)
        StopAt(kRaisedHeight, State::ON_GROUND);
      break;
    case State::ON_GROUND:
      tmpTime += Time::Delta();
      if (tmpTime > waitTime) state = State::DOWN;
      break;
    case State::DOWN:
      if (object().MoveLocally(-moveSpeed * kUp).Position().y < kHiddenHeight)
        StopAt(kHiddenHeight, State::UNDER_GROUND);
      break;
    case State::UNDER_GROUND:
    case State::HIT:
      break;
  }
}

void MoleController::StopAt(float height, State next) {
  // The height is set outright, so a step's overshoot cannot pile up.
  object().SetPosition(Flat(object().Position()) + height * kUp);
  tmpTime = 0;
  state = next;
}

}  // namespace minigames::WhackMole
