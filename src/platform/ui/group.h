#pragma once

#include "platform/scene/component.h"

namespace platform {

// Fades a widget with everything below it, or takes them out of play. Groups within groups multiply.
class Group : public Component {
 public:
  float alpha = 1;
  bool interactable = true;    // False: controls ignore touches, but still stop them.
  bool blocks_pointer = true;  // False: touches pass through.
};

}  // namespace platform
