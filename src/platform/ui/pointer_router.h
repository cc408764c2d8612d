#pragma once

#include <map>
#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/pointer.h"

namespace platform {

struct Touch;

// The enabled components of an object that are pointer listeners.
std::vector<Handle<Component>> ListenersOf(const Object& object);

// Follows each finger from press to release and makes the calls of PointerListener.
class PointerRouter {
 public:
  void Route();

  bool IsOverUi(int finger) const;
  // The widget that a finger came down on in this frame, or null.
  Object* JustPressed() const { return just_pressed_; }

 private:
  struct Finger {
    Vec2 press_position;
    Handle<Object> pressed;  // Told of the press, and not yet of its end.
    Handle<Component> dragged;
    bool began_on_ui = false;
    bool over_ui = false;
    bool has_travelled = false;
    bool lifted = false;
  };

  void Follow(const Touch& touch);
  void Press(Finger& finger, Object* touched, const PointerEvent& event);
  void Move(Finger& finger, const PointerEvent& event);
  void Lift(Finger& finger, Object* touched, const PointerEvent& event, bool cancelled);
  void TurnWheel(float notches);

  std::map<int, Finger> fingers_;
  Handle<Object> just_pressed_;
};

}  // namespace platform
