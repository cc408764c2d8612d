/*
 * Turns touches into events on scene objects. Enabling a Pressable asks for the router service,
 * which looks at each touch that has just begun or ended and casts a ray through it from the main
 * camera. The router remembers which object each finger went down on, so a lift can be matched
 * with its press.
 */
#include "platform/physics/pressable.h"

#include <map>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

class PressRouter : public System {
 public:
  // Systems take their turns in the order they were made, and the widgets must have theirs first.
  PressRouter() { Service<UiSystem>(); }

  void RouteInput() override {
    for (const Touch& touch : Service<Input>().Touches()) {
      if (touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kEnded) Route(touch);
    }
  }

 private:
  void Route(const Touch& touch) {
    // Taken out before the early returns, so a finger that lifts over a widget leaves no old
    // target behind for its next touch.
    const Handle<Pressable> held = std::exchange(held_[touch.finger], nullptr);
    const Camera* camera = Camera::Main();
    if (!camera || IsPointerOverUi(touch.finger)) return;
    const std::optional<Hit> hit =
        Raycast(camera->ScreenRay(touch.position), camera->far_plane, {camera->layers});
    Pressable* target = hit ? hit->HitObject().Get<Pressable>() : nullptr;
    if (!target || !target->IsLive()) return;
    if (touch.phase == TouchPhase::kBegan) {
      held_[touch.finger] = target;
      target->pressed.Raise(*hit);
    } else if (target == held.Get()) {
      target->clicked.Raise(*hit);
    }
  }

  std::map<int, Handle<Pressable>> held_;  // by finger
};

}  // namespace

void Pressable::OnEnable() { Service<PressRouter>(); }

}  // namespace platform
