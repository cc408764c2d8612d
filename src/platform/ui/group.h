#pragma once

#include "platform/scene/component.h"

namespace platform {

// Fades a widget with everything below it, or takes them out of play. Groups within groups multiply.
class Group : public Component {
 public:
  // Moves `alpha` evenly in real time, so also while the game is paused. Replaces a fade in progress.
  void FadeTo(float target, float seconds);

  float alpha = 1;
  bool interactable = true;    // False: controls ignore touches, but still stop them.
  bool blocks_pointer = true;  // False: touches pass through.

 private:
  void OnFrame() override;

  float target_ = 1;
  float seconds_left_ = 0;
};

}  // namespace platform
