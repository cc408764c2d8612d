#pragma once

#include <functional>
#include <vector>

#include "platform/input/input.h"

namespace world {

// Picks out, among the fingers on the screen, the one that drags the camera: the first or the second, if it
// came down clear of every widget.
class CameraDrag {
 public:
  using OverUi = std::function<bool(int finger)>;

  // Takes one frame's touches and gives the pixels dragged in it.
  platform::Vec2 Follow(const std::vector<platform::Touch>& touches, const OverUi& over_ui);

 private:
  // False when the rest of the frame's touches are to be left alone.
  bool FollowFirst(const platform::Touch& touch, bool over_ui, bool alone);
  void FollowSecond(const platform::Touch& touch, bool over_ui);
  void TouchBegin(platform::Vec2 position);
  void TouchMove(platform::Vec2 position);
  void TouchEnd() { IsTouchBegin = false; }

  bool fingerCanTouch_1 = false;
  bool fingerCanTouch_2 = false;
  bool IsTouchBegin = false;
  platform::Vec2 _begin_point;
  platform::Vec2 dragged_;
};

}  // namespace world
