#pragma once

#include <memory>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/roster.h"

namespace platform {

class Animator;
class TweenRun;

// Steps the animators and then the tweens, so a tween wins over a clip. Private to this folder.
class AnimationSystem : public System {
 public:
  void Animate() override;

  Roster<Animator> animators;
  std::vector<std::shared_ptr<TweenRun>> tweens;  // oldest first
};

}  // namespace platform
