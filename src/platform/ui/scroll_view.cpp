/*
 * Expresses the content's position as one offset along the axis, which dragging, the wheel and
 * gliding all change through MoveTo. A drag sets the offset directly and measures a velocity; once
 * it ends, OnAfterFrame lets Glide spend that velocity or pull the content back inside. Only
 * SetOffset clamps and stops the motion, while MoveTo and Shift may leave the content beyond an
 * end.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr float kSpeedKeptEachSecond = 0.08f;
constexpr float kSlowestGlide = 12;
constexpr float kSpringBackSeconds = 0.1f;
constexpr float kOverDragShare = 0.35f;  // How far the content follows a finger beyond its end.
constexpr float kWheelStep = 130;

// The way that the content moves as the offset grows.
Vec2 Heading(ScrollAxis axis) { return axis == ScrollAxis::kVertical ? Vec2(0, 1) : Vec2(-1, 0); }

}  // namespace

ScrollView::ScrollView(ScrollAxis axis, Widget& content) : axis_(axis), content_(content) {}

// The inverse of MoveTo: a horizontal offset of 50 is an anchored x of -50.
float ScrollView::Offset() const { return glm::dot(content_->AnchoredPosition(), Heading(axis_)); }

float ScrollView::MaxOffset() const {
  const Vec2 excess = content_->Size() - WidgetOf(*this).Size();
  return std::max(axis_ == ScrollAxis::kVertical ? excess.y : excess.x, 0.0f);
}

void ScrollView::MoveTo(float offset) { content_->SetAnchoredPosition(Heading(axis_) * offset); }

void ScrollView::SetOffset(float offset) {
  velocity = 0;
  MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::Shift(float distance) { MoveTo(Offset() + distance); }

float ScrollView::NormalizedPosition() const {
  if (MaxOffset() <= 0) return 0;
  const float share = Clamp01(Offset() / MaxOffset());
  return axis_ == ScrollAxis::kVertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset((axis_ == ScrollAxis::kVertical ? 1 - position : position) * MaxOffset());
}

void ScrollView::OnAfterFrame() {
  if (!dragging_) Glide(Time::RealDelta());
  // Comparing with the last reported offset catches moves from any source and merges several in
  // one frame into one event.
  if (Offset() == reported_offset_) return;
  reported_offset_ = Offset();
  scrolled.Raise();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity = 0;
}

void ScrollView::Glide(float seconds) {
  const float offset = Offset();
  const float inside = std::clamp(offset, 0.0f, MaxOffset());
  if (offset != inside) {
    MoveTo(SmoothDamp(offset, inside, velocity, kSpringBackSeconds, seconds));
    // Within one unit the content snaps to its end, which also clears the velocity, so the spring
    // comes to rest.
    if (std::abs(Offset() - inside) < 1) SetOffset(inside);
  } else if (velocity != 0) {
    // The power makes the slowing independent of the frame rate: after half a second about 28% of
    // the speed is left.
    velocity *= std::pow(kSpeedKeptEachSecond, seconds);
    if (std::abs(velocity) < kSlowestGlide) velocity = 0;
    MoveTo(offset + velocity * seconds);
  }
}

bool ScrollView::TakesDrag(const PointerEvent&) {
  // One drag at a time, and none for content that fits.
  if (dragging_ || MaxOffset() <= 0) return false;
  return dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Widget& window = WidgetOf(*this);
  // Subtracting two converted points turns the finger's screen delta into local units, as the
  // widget's origin cancels out.
  const Vec2 moved =
      window.ScreenToLocal(event.position) - window.ScreenToLocal(event.position - event.delta);
  const float offset = Offset();
  const float step =
      glm::dot(moved, Heading(axis_)) * (offset < 0 || offset > MaxOffset() ? kOverDragShare : 1);
  MoveTo(offset + step);
  // Blending smooths out uneven frames, so the flick does not hang on the last one alone. A frame
  // without duration would divide by zero.
  if (Time::RealDelta() > 0) velocity = Lerp(velocity, step / Time::RealDelta(), 0.6f);
}

bool ScrollView::OnWheel(float notches) {
  // A positive notch goes back towards the start: from 200 to 70.
  SetOffset(Offset() - notches * kWheelStep);
  return true;
}

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, ScrollAxis axis) {
  Widget& window = AddWidget(parent, std::move(name), place);
  window.clips = true;
  const Place strip = axis == ScrollAxis::kVertical
                          ? Place::Top(0)
                          : Place{anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft};
  return window.object().Add<ScrollView>(axis, AddWidget(window.object(), "Content", strip));
}

}  // namespace platform
