/*
 * Shows a tile's value as a material and animates its object. A slide is set by setPosition and
 * started by animatePositionChange, and isFinished tells when it has ended.
 */
#include "minigames/puzzles/g2048/tile.h"

#include "platform/animation/tween.h"
#include "platform/render/material_library.h"
#include "platform/render/view.h"

namespace minigames::Game2048 {

using namespace platform;

constexpr float kSlideSeconds = 0.05f;
constexpr float kEntrySeconds = 0.4f;

void Tile::setValue(int new_value) {
  value = new_value;
  const Material* material = Service<MaterialLibrary>().Find(fmt::format("Materials/{}", value));
  // Without a material for the value the View keeps its present one, but listeners still hear of
  // the value.
  if (material) object().Get<View>()->material = *material;
  value_set.Raise(value);
}

void TileAnimator::setPosition(Vec3 source, Vec3 target) {
  oldPosition = source;
  newPosition = target;
}

void TileAnimator::animatePositionChange() {
  // The exchange marks the target as reached, so a second call without a new setPosition does
  // nothing.
  if (IsZero(newPosition - std::exchange(oldPosition, newPosition))) return;
  isAnimationFinished = false;
  TweenPosition(object(), newPosition, kSlideSeconds).Easing(Ease::kOutSine).OnComplete(*this, [this] {
    animationFinished();
  });
}

void TileAnimator::entryAnimation() {
  // Leaves isAnimationFinished alone, so the next move need not wait for a tile to grow.
  TweenScale(object(), kFullScale, kEntrySeconds).Easing(Ease::kOutBack);
}

}  // namespace minigames::Game2048
