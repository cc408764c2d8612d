/*
 * Turns the device's reports into a steady picture of one frame's input. The Feed methods for
 * touches, keys and text append to two queues. BeginFrame takes from the front of each as much as
 * one frame may show and leaves the rest, so a tap quicker than a frame is still seen going down
 * in one frame and up in a later one.
 */
#include "platform/input/input.h"

#include <array>

namespace platform {

std::optional<Key> KeyNamed(std::string_view name) {
  // In the order of Key, since the index found is cast straight to it.
  constexpr std::array<std::string_view, static_cast<size_t>(Key::kCount)> kNames = {
      "escape", "enter", "backspace", "delete", "space", "left", "right",   "up",
      "down",   "w",     "a",         "s",      "d",     "e",    "control", "rightmouse"};
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Key>(found - kNames.begin());
}

Vec2 Input::Stick() const {
  if (swallowed_) return {};
  if (fed_stick_ != Vec2()) return fed_stick_;
  if (stick_ != Vec2() || typing_) return stick_;
  // Opposite keys cancel out, and D with W gives about (0.71, 0.71), no faster than one key alone.
  const auto either = [this](Key a, Key b) { return KeyHeld(a) || KeyHeld(b) ? 1.0f : 0.0f; };
  return Normalized(Vec2(either(Key::kD, Key::kRight) - either(Key::kA, Key::kLeft),
                         either(Key::kW, Key::kUp) - either(Key::kS, Key::kDown)));
}

void Input::FeedTouch(int finger, TouchPhase phase, Vec2 position) {
  touch_queue_.push_back({finger, phase, position});
}

void Input::FeedKey(Key key, bool down) { stroke_queue_.push_back({key, down}); }

void Input::FeedText(std::string text) {
  if (!text.empty()) stroke_queue_.push_back({.text = std::move(text)});
}

void Input::ReleaseAll() {
  // What is still queued is dropped before the releases are queued, and those take effect at the
  // next BeginFrame.
  touch_queue_.clear();
  stroke_queue_.clear();
  for (const Touch& touch : touches_) FeedTouch(touch.finger, TouchPhase::kCancelled, touch.position);
  for (size_t key = 0; key < held_.size(); ++key) {
    if (held_[key]) FeedKey(static_cast<Key>(key), false);
  }
}

void Input::BeginFrame() {
  // Latched here, so a Swallow call in mid-frame does not split what game code sees in that frame.
  swallowed_ = swallow_wanted_;
  wheel_ = std::exchange(wheel_fed_, 0);
  TakeTouches();
  TakeStrokes();
}

void Input::TakeTouches() {
  // Touches that lifted have been shown for a frame and go. The others become still, and leaving
  // out the delta resets it to zero, before new reports add to it.
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsLifted(); });
  for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::kStill, touch.position};
  while (!touch_queue_.empty() && Apply(touch_queue_.front())) touch_queue_.pop_front();
  if (!touches_.empty()) pointer_ = touches_[0].position;
}

bool Input::Apply(const Touch& report) {
  const auto touch = std::ranges::find(touches_, report.finger, &Touch::finger);
  if (touch == touches_.end()) {
    if (report.phase == TouchPhase::kBegan) touches_.push_back(report);
    // A mouse can point without pressing, as when its wheel is turned.
    if (report.phase == TouchPhase::kMoved) pointer_ = report.position;
    return true;
  }
  // A touch that began in this frame must be seen as such, and a lifted one must be erased before
  // its finger can begin again. Reports of other fingers behind this one wait too, which keeps the
  // order.
  if (touch->phase == TouchPhase::kBegan || touch->IsLifted()) return false;
  // Moves within a frame add up: from x 10 to 13 and then 18 gives a delta of 8.
  touch->delta += report.position - touch->position;
  touch->position = report.position;
  if (report.IsLifted()) {
    touch->phase = report.phase;
  } else if (touch->delta != Vec2()) {
    touch->phase = TouchPhase::kMoved;
  }
  return true;
}

void Input::TakeStrokes() {
  pressed_ = released_ = {};
  typed_.clear();
  // Text and key presses never share a frame, so a text field cannot take them in the wrong order.
  for (; !stroke_queue_.empty(); stroke_queue_.pop_front()) {
    const Stroke& stroke = stroke_queue_.front();
    if (!stroke.text.empty()) {
      if (pressed_.any()) return;
      typed_ += stroke.text;
      continue;
    }
    const auto key = static_cast<size_t>(stroke.key);
    // A second change of the same key waits for the next frame, as does a press behind text. A
    // press of a key already held counts as pressed again.
    if (pressed_[key] || released_[key] || (stroke.down && !typed_.empty())) return;
    // After ReleaseAll, the real release may still arrive; with the key no longer held it is
    // dropped.
    if (!stroke.down && !held_[key]) continue;
    (stroke.down ? pressed_ : released_).set(key);
    held_[key] = stroke.down;
  }
}

}  // namespace platform
