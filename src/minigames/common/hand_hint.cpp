/*
 * Shows a hand that acts out a gesture once the player has been idle for a while. OnAfterFrame
 * counts the idle time and asks the gesture for its screen points; Perform turns the clock into
 * the pose of hand and ripple for that moment. One point is a tap, several are a path to trace,
 * and none hides the hint.
 */
#include "minigames/common/hand_hint.h"

#include "platform/core.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/inspect.h"
#include "platform/ui/theme.h"

namespace minigames {

using namespace platform;

namespace {

constexpr float kHandSize = 230;
constexpr Vec2 kFingertip{0.43f, 0.8f};
constexpr float kRippleSize = 170;

// One round: the finger comes down, stays down or travels, and lifts.
constexpr float kPressSeconds = 0.35f;
constexpr float kTapSeconds = 0.15f;
constexpr float kLiftSeconds = 0.45f;
constexpr float kRippleSeconds = 0.55f;
constexpr float kSecondsAcrossScreen = 1.5f;

float LengthOf(const std::vector<Vec2>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

// Walks the legs until the distance falls within one: 120 along legs of 100 and 50 is 40% of the
// second. A leg of no length is passed over without a division, and a distance at or past the end
// gives the last point. Needs at least one point.
Vec2 PointAlong(const std::vector<Vec2>& points, float distance) {
  for (size_t i = 1; i < points.size(); ++i) {
    const float leg = glm::distance(points[i - 1], points[i]);
    if (distance < leg) return Lerp(points[i - 1], points[i], distance / leg);
    distance -= leg;
  }
  return points.back();
}

}  // namespace

void HandHint::OnAfterFrame() {
  wait_ = Service<Input>().Touches().empty() ? wait_ - Time::RealDelta() : idle_seconds;
  // Asked anew each frame, so the points can follow things that move.
  const std::vector<Vec2> points = wait_ <= 0 && gesture ? gesture() : std::vector<Vec2>();
  hand_->SetActive(!points.empty());
  ripple_->SetActive(!points.empty());
  clock_ = points.empty() ? 0 : clock_ + Time::RealDelta();
  if (!points.empty()) Perform(points);
}

void HandHint::Perform(const std::vector<Vec2>& points) {
  const Vec2 screen = Service<Screen>().Size();
  const float length = LengthOf(points);
  // A tap has no length: it lifts at 0.5 and ends at 0.95 seconds. A path half as long as the
  // screen's shorter side takes 0.75 longer.
  const float lift_at =
      kPressSeconds + kTapSeconds + kSecondsAcrossScreen * length / std::min(screen.x, screen.y);
  const float end = lift_at + kLiftSeconds;
  const float now = Repeat(clock_, end);

  // Rises from 0 to 1 in the press, holds, and falls back to 0 in the lift.
  const float down = SmoothStep(0, kPressSeconds, now) - SmoothStep(lift_at, end, now);
  hand_->Get<Widget>()->SetScreenPosition(
      PointAlong(points, length * SmoothStep(kPressSeconds, lift_at, now)));
  hand_->SetLocalScale(Lerp(1.2f, 0.92f, down)).SetLocalRotation(Euler(0, 0, Lerp(4.0f, 20.0f, down)));
  // A path fades out with each lift, which hides the jump back to its start. A tap stays in place,
  // so it fades in just once, over 0.25 seconds of the unwrapped clock.
  hand_->Get<Picture>()->color.a = points.size() > 1 ? Clamp01(2 * down) : Clamp01(4 * clock_);

  const float spread = InverseLerp(kPressSeconds, kPressSeconds + kRippleSeconds, now);
  ripple_->Get<Widget>()->SetScreenPosition(points.front());
  ripple_->SetLocalScale(0.3f + spread).Get<Picture>()->color.a = spread > 0 ? 1 - spread : 0;
}

// Fills in hand_ and ripple_, which OnAfterFrame uses without a check.
HandHint& AddHandHint(Object& canvas, HandHint::Gesture gesture) {
  HandHint& hint = AddWidget<HandHint>(canvas, "Hint");
  hint.object().Add<DrawnOverControls>();
  hint.gesture = std::move(gesture);
  hint.ripple_ = theme::Illustration(hint.object(), "Ripple", Place::Sized(kRippleSize, kRippleSize),
                                     "minigames/ripple.svg")
                     .object()
                     .SetActive(false);
  Place place = Place::Sized(kHandSize, kHandSize);
  // Makes the fingertip, not the middle of the picture, the spot that Perform places on the point.
  place.pivot = kFingertip;
  hint.hand_ = theme::Illustration(hint.object(), "Hand", place, Icon("hand_tap")).object().SetActive(false);
  return hint;
}

// Without a main camera the middle of the screen stands in.
Vec2 ScreenPoint(Vec3 world_point) {
  const Camera* camera = Camera::Main();
  return camera ? Vec2(camera->WorldToScreen(world_point)) : ScreenShare(0.5f, 0.5f);
}

Vec2 ScreenPoint(const Object& object) {
  const Widget* widget = object.Get<Widget>();
  return widget ? widget->ScreenRect().Center() : ScreenPoint(object.Position());
}

Vec2 ScreenShare(float x, float y) { return Service<Screen>().Size() * Vec2(x, y); }

}  // namespace minigames
