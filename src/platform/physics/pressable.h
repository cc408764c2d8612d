#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/event.h"

namespace platform {

// Lets a finger press the colliders on its object, as the main camera shows them. A nearer collider or a
// widget takes the press instead. The events come before the frame's update, also at time scale 0.
class Pressable : public Component {
 public:
  Event<const Hit&> pressed;
  // The finger lifted on the object that it pressed.
  Event<const Hit&> clicked;

  void OnEnable() override;
};

}  // namespace platform
