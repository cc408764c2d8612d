#pragma once

#include "platform/scene/component.h"

namespace companion {

// What the pet's behaviour needs of its face.
class PetEyes : public platform::Component {
 public:
  static constexpr float kOpen = 0, kShut = 100;

  // Sets one of the blend shapes that close the eyes.
  virtual void SetBlendWeight(int shape, float weight) = 0;
  virtual void SetAutoBlink(bool blinks) = 0;
};

}  // namespace companion
