#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/animation/tween_run.h"
#include "platform/scene/guarded.h"

namespace platform {

void AnimationSystem::Animate() {
  animators.ForEach([](Animator& animator) { Guarded("an animator", [&] { animator.Animate(); }); });

  // A tween that a callback starts takes its first step in the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenRun& tween = *tweens[i];
    Guarded("a tween", [&] { tween.Step(); });
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace platform
