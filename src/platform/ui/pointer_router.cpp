/*
 * Turns the frame's raw touches and wheel into calls on the listeners of widgets. `Route` passes
 * each touch to `Follow`, which finds the object under it and hands on to `Press`, `Move` or
 * `Lift`. What must last between frames, such as the pressed object and the dragging listener, is
 * kept per finger in `fingers_`. These are handles, because any call to a listener may destroy
 * objects.
 */
#include "platform/ui/pointer_router.h"

#include <utility>

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// Of the screen's short side. Generous, because a small child's tap wanders.
constexpr float kDragThreshold = 0.025f;

// The cast throws for a component that is no listener, so pass only those that came from
// `ListenersOf`.
PointerListener& AsListener(Component& component) { return dynamic_cast<PointerListener&>(component); }

// Any listener may destroy or disable the others.
void Tell(const Object* object, void (PointerListener::*call)(const PointerEvent&),
          const PointerEvent& event) {
  if (!object) return;
  for (const Handle<Component>& listener : ListenersOf(*object)) {
    if (listener && listener->IsLive()) (AsListener(*listener).*call)(event);
  }
}

// The first listener from `object` upwards that `accepts`.
Component* FindListener(const Object* object, auto accepts) {
  // The object with the canvas is still asked, but nothing above it.
  for (; object; object = object->Get<Canvas>() ? nullptr : object->Parent()) {
    for (const Handle<Component>& listener : ListenersOf(*object)) {
      if (listener && accepts(AsListener(*listener))) return listener;
    }
  }
  return nullptr;
}

Object* ObjectAt(Vec2 point) {
  const Widget* widget = Service<UiSystem>().WidgetAt(point);
  return widget ? &widget->object() : nullptr;
}

}  // namespace

std::vector<Handle<Component>> ListenersOf(const Object& object) {
  std::vector<Handle<Component>> listeners;
  for (PointerListener* listener : object.All<PointerListener>()) {
    auto* component = dynamic_cast<Component*>(listener);
    if (component->IsLive()) listeners.emplace_back(component);
  }
  return listeners;
}

void PointerRouter::Route() {
  const Input& input = Service<Input>();
  just_pressed_ = nullptr;
  // Lifted fingers stay until the next frame, so that `IsOverUi` still answers for them in the
  // release frame.
  std::erase_if(fingers_, [](const auto& entry) { return entry.second.lifted; });
  for (const Touch& touch : input.RawTouches()) Follow(touch);
  if (input.Wheel() != 0) TurnWheel(input.Wheel());
}

bool PointerRouter::IsOverUi(int finger) const {
  const auto found = fingers_.find(finger);
  return found != fingers_.end() && (found->second.over_ui || found->second.began_on_ui);
}

void PointerRouter::Follow(const Touch& touch) {
  Finger& finger = fingers_[touch.finger];
  // Starts afresh, or a reused finger number would inherit the drag and travel of an earlier
  // touch.
  if (touch.phase == TouchPhase::kBegan) finger = {.press_position = touch.position};
  finger.lifted = touch.IsLifted();
  const PointerEvent event{touch.finger, touch.position, finger.press_position, touch.delta};

  Handle<Object> touched;
  if (touch.phase != TouchPhase::kStill) {
    touched = ObjectAt(touch.position);
    finger.over_ui = touched != nullptr;
  }
  if (touch.phase == TouchPhase::kBegan) return Press(finger, touched, event);
  // A still finger goes through here too, which keeps `OnDrag` coming in every frame. A lift that
  // also moved is first handled as a move, so a quick flick can still become a drag.
  if (!touch.IsLifted() || touch.delta != Vec2()) Move(finger, event);
  if (touch.IsLifted()) Lift(finger, touched, event, touch.phase == TouchPhase::kCancelled);
}

void PointerRouter::Press(Finger& finger, Object* touched, const PointerEvent& event) {
  finger.began_on_ui = finger.over_ui;
  just_pressed_ = touched;
  const Component* listener = FindListener(touched, [](PointerListener&) { return true; });
  if (!listener) return;
  finger.pressed = listener->object();
  Tell(finger.pressed, &PointerListener::OnPointerDown, event);
}

void PointerRouter::Move(Finger& finger, const PointerEvent& event) {
  const Vec2 screen = Service<Screen>().Size();
  const float threshold = kDragThreshold * std::min(screen.x, screen.y);
  // On a screen 1080 pixels across its short side, this takes more than 27 pixels. The question is
  // put once per touch: if no listener agrees then, this touch never drags.
  if (!finger.has_travelled && glm::distance(event.position, event.press_position) > threshold) {
    finger.has_travelled = true;
    finger.dragged = FindListener(finger.pressed, [&](PointerListener& it) { return it.TakesDrag(event); });
    // When a parent takes the drag, say a list under a pressed button, the button hears that the
    // finger is gone. Clearing `pressed` also spares it a second call in `Lift`.
    if (finger.dragged && &finger.dragged->object() != finger.pressed.Get()) {
      Tell(std::exchange(finger.pressed, nullptr), &PointerListener::OnPointerUp, event);
    }
  }
  if (finger.dragged && finger.dragged->IsLive()) AsListener(*finger.dragged).OnDrag(event);
}

void PointerRouter::Lift(Finger& finger, Object* touched, const PointerEvent& event, bool cancelled) {
  const bool is_on_pressed = touched && finger.pressed && touched->IsWithin(*finger.pressed);
  // A widget that is still bouncing in may slip from under a finger that has not moved.
  const bool slipped_away =
      !finger.has_travelled && finger.pressed && (!touched || finger.pressed->IsWithin(*touched));
  // Settled before any listener is called, since those calls may destroy the objects compared
  // here. Travel alone does not rule out a click: if no listener took the drag and the finger
  // lifts on the pressed widget, it counts.
  const bool is_click = !cancelled && !finger.dragged && (is_on_pressed || slipped_away);
  if (finger.dragged && finger.dragged->IsLive()) AsListener(*finger.dragged).OnDragEnd(event);
  Tell(finger.pressed, &PointerListener::OnPointerUp, event);
  if (is_click) Tell(finger.pressed, &PointerListener::OnClick, event);
}

void PointerRouter::TurnWheel(float notches) {
  // Here the search itself does the work: `OnWheel` is called on the way up until one listener
  // returns true.
  FindListener(ObjectAt(Service<Input>().PointerPosition()),
               [&](PointerListener& listener) { return listener.OnWheel(notches); });
}

bool IsPointerOverUi(int finger) { return Service<UiSystem>().router.IsOverUi(finger); }

}  // namespace platform
