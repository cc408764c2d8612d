#pragma once

#include "minigames/arcade/zigzag/messages.h"
#include "platform/physics/contact.h"

namespace minigames::zigzag {

struct TouchFunction {
  std::string functionName = "ChangeScore";
  std::string targetTag = kControllerTag;
  float functionParameter = 100;
};

// A pick-up or a hazard: a trigger that sends messages when the vehicle touches it.
class QelvBlock : public platform::Component, public platform::ContactListener {
 public:
  std::string touchTargetTag = "Player";
  std::vector<TouchFunction> touchFunctions;
  int removeAfterTouches = 0;  // 0: it stays
  std::string hitAnimation;    // a state of its animator
  platform::Clip soundHit;
  std::string soundSourceTag = kControllerTag;
  platform::Template deathEffect;

 private:
  void OnStart() override { isRemovable = removeAfterTouches > 0; }
  void OnTriggerEnter(platform::Collider& other) override;

  bool isRemovable = false;
};

}  // namespace minigames::zigzag
