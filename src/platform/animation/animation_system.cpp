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
    bool stepped = false;
    Guarded("a tween", [&] {
      tween.Step();
      stepped = true;
    });
    // One that threw would throw in every frame, and whoever awaits it would wait for ever.
    if (!stepped) tween.End();
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace platform
