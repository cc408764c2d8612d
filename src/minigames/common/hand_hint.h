#pragma once

#include <functional>
#include <vector>

#include "platform/scene/object.h"

namespace minigames {

// An animated hand that shows a child who cannot read what to do. It takes no touches and runs in real time.
// A touch sends it away until the player has been idle for `idle_seconds`.
class HandHint : public platform::Component {
 public:
  // Asked every frame while the hand may show. In screen pixels: one point is a tap, several are a drag, and
  // none hides the hand.
  using Gesture = std::function<std::vector<platform::Vec2>()>;

  // Sends it away as a touch does.
  void Postpone() { wait_ = idle_seconds; }

  Gesture gesture;
  float idle_seconds = 4;

 private:
  friend HandHint& AddHandHint(platform::Object&, Gesture);

  void OnAfterFrame() override;
  void Perform(const std::vector<platform::Vec2>& points);

  platform::Handle<platform::Object> hand_, ripple_;
  float wait_ = 0;
  float clock_ = 0;
};

// Add it before the panels, so that they cover it.
HandHint& AddHandHint(platform::Object& canvas, HandHint::Gesture gesture);

// Where the main camera shows a point of the world; the middle of the screen without one.
platform::Vec2 ScreenPoint(platform::Vec3 world_point);
// The middle of a widget, or the position of any other object.
platform::Vec2 ScreenPoint(const platform::Object& object);
// From (0, 0) at the bottom left to (1, 1) at the top right.
platform::Vec2 ScreenShare(float x, float y);

}  // namespace minigames
