/*
 * Moves `progress_` between 0 and 1 and derives both the fade of the Group and the scale of the
 * card from it. Show and Hide choose the direction, and OnFrame takes the steps. A Show during the
 * way out resumes from the progress reached, whereas activating an inactive object starts again at
 * 0 through OnEnable.
 */
#include "platform/ui/popup.h"

#include "platform/animation/easing.h"
#include "platform/scene/time.h"
#include "platform/ui/group.h"

namespace platform {
namespace {

constexpr float kInSeconds = 0.3f;
constexpr float kOutSeconds = 0.16f;
constexpr float kSmallestScale = 0.72f;
constexpr float kFadeShare = 0.5f;  // Of the motion.

}  // namespace

void Popup::Show() {
  SetLeaving(false);
  object().SetActive(true);
}

void Popup::Hide() {
  if (object().IsActiveInScene()) return SetLeaving(true);
  object().SetActive(false);
}

bool Popup::IsShown() const { return object().IsActiveInScene() && !leaving_; }

void Popup::SetLeaving(bool leaving) {
  leaving_ = leaving;
  Group& group = object().GetOrAdd<Group>();
  group.interactable = group.blocks_pointer = !leaving;
}

void Popup::OnEnable() {
  SetLeaving(false);
  progress_ = 0;
  Advance(kFrameSeconds / kInSeconds);  // So that the first frame already shows something.
}

void Popup::OnFrame() {
  Advance(Time::RealDelta() / (leaving_ ? -kOutSeconds : kInSeconds));
  if (!leaving_ || progress_ > 0) return;
  object().SetActive(false);
  // Raised after the deactivation, so listeners find the popup already gone. A Hide of an inactive
  // object does not get here.
  hidden.Raise();
}

void Popup::Advance(float step) {
  if (const float progress = Clamp01(progress_ + step); progress != progress_) {
    progress_ = progress;
    object().GetOrAdd<Group>().alpha = Clamp01(progress / kFadeShare);
  }
  if (!card) return;
  // A card 700 wide with a margin of 40 in a widget 720 wide gets 720 / 780, about 0.92.
  const Vec2 room = WidgetOf(*this).Size() / (card->Size() + 2.0f * margin);
  const float bounce = std::lerp(kSmallestScale, 1.0f, Eased(Ease::kOutBack, progress_));
  const Vec3 scale(std::min({room.x, room.y, 1.0f}) * bounce);
  if (scale != card->object().LocalScale()) card->object().SetLocalScale(scale);
}

}  // namespace platform
