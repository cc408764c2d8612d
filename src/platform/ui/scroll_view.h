#pragma once

#include <string>

#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widget.h"

namespace platform {

enum class ScrollAxis { kHorizontal, kVertical };

// A window on a longer content widget, moved by dragging and by the wheel. It glides on after a flick and
// springs back from its ends. Give the content its length, or a Layout that fits it to its children.
class ScrollView : public Component, public PointerListener {
 public:
  // Use AddScrollView, which makes the content too.
  ScrollView(ScrollAxis axis, Widget& content);

  Widget& Content() const { return *content_; }

  // How far the content has moved from its top or left end, in units: from 0 to MaxOffset().
  float Offset() const;
  float MaxOffset() const;
  // Clamps, and stops any glide.
  void SetOffset(float offset);
  // Moves the content without disturbing a drag or a glide, to make up for a change in its length.
  void Shift(float distance);

  // Vertically 1 is the top and 0 the bottom; horizontally 0 is the left. Content that fits reads 0.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  bool IsDragging() const { return dragging_; }

  Event<> scrolled;    // Once in each frame in which the offset is new.
  float velocity = 0;  // Of the offset, in units a second.

 private:
  void OnAfterFrame() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent&) override { velocity = 0; }
  bool TakesDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { dragging_ = false; }
  bool OnWheel(float notches) override;

  void MoveTo(float offset);
  void Glide(float seconds);

  ScrollAxis axis_;
  Handle<Widget> content_;
  bool dragging_ = false;
  float reported_offset_ = 0;
};

// A scroll view with an empty child named "Content".
ScrollView& AddScrollView(Object& parent, std::string name, const Place& place,
                          ScrollAxis axis = ScrollAxis::kVertical);

}  // namespace platform
