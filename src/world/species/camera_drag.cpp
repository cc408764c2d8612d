/*
 * Gives the distance that one finger has dragged in a frame, counted anew in every call. Follow
 * looks at the first touch, and at the second only if FollowFirst lets it. Both measure from the
 * one _begin_point, which counts only while IsTouchBegin is set.
 */
#include "world/species/camera_drag.h"

namespace world {

using namespace platform;

Vec2 CameraDrag::Follow(const std::vector<Touch>& touches, const OverUi& over_ui) {
  dragged_ = {};
  const bool two = touches.size() >= 2;
  // Or the next second finger would drag on from wherever the first one is.
  if (!two) fingerCanTouch_2 = false;
  if (touches.empty()) return {};
  if (FollowFirst(touches[0], over_ui(touches[0].finger), !two) && two) {
    FollowSecond(touches[1], over_ui(touches[1].finger));
  }
  return dragged_;
}

bool CameraDrag::FollowFirst(const Touch& touch, bool over_ui, bool alone) {
  if (touch.phase == TouchPhase::kBegan) {
    fingerCanTouch_1 = !over_ui;
    over_ui ? TouchEnd() : TouchBegin(touch.position);
    return !over_ui;
  }
  if (touch.phase == TouchPhase::kMoved && fingerCanTouch_1) {
    // A lone finger that slides onto a widget must be put down again to drag; with a second one
    // down it only pauses.
    if (over_ui && alone) fingerCanTouch_1 = false;
    over_ui ? TouchEnd() : TouchMove(touch.position);
    return !over_ui;
  }
  if (touch.IsLifted()) {
    fingerCanTouch_1 = false;
    TouchEnd();
  }
  return true;
}

void CameraDrag::FollowSecond(const Touch& touch, bool over_ui) {
  if (touch.phase == TouchPhase::kBegan && !fingerCanTouch_1) {
    fingerCanTouch_2 = !over_ui;
    over_ui ? TouchEnd() : TouchBegin(touch.position);
  } else if (touch.phase == TouchPhase::kMoved && fingerCanTouch_2) {
    over_ui ? TouchEnd() : TouchMove(touch.position);
  } else if (touch.IsLifted()) {
    fingerCanTouch_2 = false;
    TouchEnd();
  }
}

void CameraDrag::TouchBegin(Vec2 position) {
  _begin_point = position;
  IsTouchBegin = true;
}

void CameraDrag::TouchMove(Vec2 position) {
  // After TouchEnd a move only sets the point to measure from: an x of 100 gives 0, and then 104
  // gives 4.
  if (IsTouchBegin) dragged_ += position - _begin_point;
  TouchBegin(position);
}

}  // namespace world
