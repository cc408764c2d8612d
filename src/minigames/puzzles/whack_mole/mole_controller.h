#pragma once

#include "platform/core.h"

namespace minigames::WhackMole {

// One mole. It rises and sinks by a step each frame, also while the game is paused.
class MoleController : public platform::Component {
 public:
  enum class State { UNDER_GROUND, UP, ON_GROUND, DOWN, HIT };  // HIT is never entered

  static constexpr float kHiddenHeight = -1.65f;
  static constexpr float kRaisedHeight = -0.1f;

  // Only one that is under the ground rises.
  void Up();
  // Sends it under the ground at once; false when it was there already.
  bool Hit();

  float moveSpeed = 0.1f;
  float waitTime = 1;
  State state = State::UNDER_GROUND;

  platform::Event<> rose;

 private:
  void OnFrame() override;
  void StopAt(float height, State next);

  float tmpTime = 0;
};

}  // namespace minigames::WhackMole
