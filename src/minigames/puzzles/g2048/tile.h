#pragma once

#include "platform/core.h"

namespace minigames::Game2048 {

// One tile's value. The View beside it takes the material "Materials/<value>".
class Tile : public platform::Component {
 public:
  void setValue(int new_value);

  int value = 0;
  platform::Event<int> value_set;
};

class TileAnimator : public platform::Component {
 public:
  static constexpr platform::Vec3 kFullScale{1, 1, 0.1f};

  void setPosition(platform::Vec3 source, platform::Vec3 target);
  // Slides to the target, if it has a new one.
  void animatePositionChange();
  // Grows from its present scale to the full one.
  void entryAnimation();
  void animationFinished() { isAnimationFinished = true; }
  bool isFinished() const { return isAnimationFinished; }

 private:
  void OnCreate() override { oldPosition = newPosition = object().Position(); }

  platform::Vec3 oldPosition, newPosition;
  bool isAnimationFinished = true;
};

}  // namespace minigames::Game2048
