#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace platform {

enum class TouchPhase { kBegan, kMoved, kStill, kEnded, kCancelled };

// One finger in one frame. Positions are pixels from the bottom left. The left mouse button is finger 0.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position;
  // Since the last frame.
  Vec2 delta;

  bool IsLifted() const { return phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled; }
};

// kEscape is the device's back key.
enum class Key {
  kEscape,
  kEnter,
  kBackspace,
  kDelete,
  kSpace,
  kLeft,
  kRight,
  kUp,
  kDown,
  kW,
  kA,
  kS,
  kD,
  kE,
  kLeftControl,
  kRightMouse,
  kCount
};

// The key called "escape", "enter", "left", "w" and so on.
std::optional<Key> KeyNamed(std::string_view name);

// The service that holds this frame's input. A press and its release never fall in one frame.
class Input : public System {
 public:
  // In the order they came down. A finger is listed in the frame it lifts too.
  const std::vector<Touch>& Touches() const { return swallowed_ ? no_touches_ : touches_; }

  // The pointer is the first touch.
  bool PointerPressed() const { return !Touches().empty() && Touches()[0].phase == TouchPhase::kBegan; }
  bool PointerHeld() const { return !Touches().empty() && !Touches()[0].IsLifted(); }
  bool PointerReleased() const { return !Touches().empty() && Touches()[0].IsLifted(); }
  // Where it is, or last was.
  Vec2 PointerPosition() const { return pointer_; }
  // Where a mouse is over the window, pressed or not. A touch screen has no such place.
  std::optional<Vec2> Hover() const { return hover_; }
  // Notches that the wheel turned, positive away from the user.
  float Wheel() const { return swallowed_ ? 0 : wheel_; }

  bool KeyPressed(Key key) const { return Has(pressed_, key); }
  bool KeyHeld(Key key) const { return Has(held_, key); }
  bool KeyReleased(Key key) const { return Has(released_, key); }
  // UTF-8 typed in this frame.
  const std::string& TypedText() const { return typed_; }

  // The on-screen stick or, while that rests, WASD and the arrows. At most 1 long; y is forward.
  Vec2 Stick() const;
  // For the stick widget.
  void SetStick(Vec2 value) { stick_ = value; }
  // The on-screen action buttons, numbered from 1 to 7 as each game sees fit.
  bool ButtonHeld(int button) const { return !swallowed_ && buttons_.test(button); }
  void SetButton(int button, bool held) { buttons_.set(button, held); }
  // While a text field has the keyboard, keys do not move the stick.
  void SetTyping(bool typing) { typing_ = typing; }

  // While set, game code sees no touch or key, as under another app's full-screen view. Widgets read
  // RawTouches, so that the view itself can still be closed.
  void Swallow(bool swallow) { swallow_wanted_ = swallow; }
  const std::vector<Touch>& RawTouches() const { return touches_; }

  // For the device: what it reports takes effect in the following frames, in order.
  void FeedTouch(int finger, TouchPhase phase, Vec2 position);
  void FeedHover(std::optional<Vec2> position) { hover_ = position; }
  void FeedKey(Key key, bool down);
  void FeedText(std::string text);
  // Holds the stick from outside, until it is fed zero.
  void FeedStick(Vec2 tilt) { fed_stick_ = Vec2(ClampLength(Vec3(tilt, 0), 1)); }
  void FeedWheel(float notches) { wheel_fed_ += notches; }
  // Cancels every touch and lifts every key, for when the app loses the focus.
  void ReleaseAll();

  void BeginFrame() override;

 private:
  using Keys = std::bitset<static_cast<size_t>(Key::kCount)>;
  // A key's change or, with `text`, typing.
  struct Stroke {
    Key key;
    bool down;
    std::string text;
  };

  bool Has(const Keys& keys, Key key) const { return !swallowed_ && keys[static_cast<size_t>(key)]; }
  void TakeTouches();
  // False when the report must wait for the next frame.
  bool Apply(const Touch& report);
  void TakeStrokes();

  std::deque<Touch> touch_queue_;
  std::deque<Stroke> stroke_queue_;
  std::vector<Touch> touches_;
  const std::vector<Touch> no_touches_;
  Vec2 pointer_;
  std::optional<Vec2> hover_;
  Vec2 stick_, fed_stick_;
  std::bitset<8> buttons_;
  Keys pressed_, held_, released_;
  std::string typed_;
  float wheel_ = 0, wheel_fed_ = 0;
  bool typing_ = false;
  bool swallowed_ = false, swallow_wanted_ = false;
};

}  // namespace platform
